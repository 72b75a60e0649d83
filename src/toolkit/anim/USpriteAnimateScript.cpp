// The one-shot sprite flip-book.
#include "toolkit/anim/USpriteAnimateScript.h"

namespace Assets::Scripts::UUtility {

void USpriteAnimateScript::start() {
  mSpriteRenderer = getComponent<engine::SpriteRenderer>();
  mSpriteCount = static_cast<std::int32_t>(PSprites.size());
}

void USpriteAnimateScript::playAnimate() {
  mSpriteCount = static_cast<std::int32_t>(PSprites.size());
  mCurrentSpriteIndex = 0;
  mAccSeconds = 0.0f;
  mIsPlaying = true;
  // Before start() there is no renderer to show the first picture on, and update() holds the play
  // until there is one.
  if (const USprite first = spriteAt(PSprites, 0); first && mSpriteRenderer) {
    assignSpriteIfChanged(*mSpriteRenderer, first);
  }
}

void USpriteAnimateScript::update(float dt) {
  if (!mIsPlaying || !mSpriteRenderer || !mSpriteRenderer->enabled()) return;
  mAccSeconds += dt;
  wakeForNextPicture(world(), mAccSeconds, PFrameDuration);
  if (mAccSeconds < PFrameDuration) return;
  mAccSeconds -= PFrameDuration;
  ++mCurrentSpriteIndex;
  // The last picture keeps its full duration before the end: three pictures at 0.5 s finish after
  // about 1.5 s.
  if (mCurrentSpriteIndex >= mSpriteCount) {
    mCurrentSpriteIndex = mSpriteCount > 0 ? mSpriteCount - 1 : 0;
    // Cleared before the end action runs, so an action that calls playAnimate() starts a new play
    // that stays running.
    mIsPlaying = false;
    if (mActionAnimateEnd) mActionAnimateEnd();
    return;
  }
  assignSpriteIfChanged(*mSpriteRenderer, PSprites[static_cast<std::size_t>(mCurrentSpriteIndex)]);
}

}  // namespace Assets::Scripts::UUtility
