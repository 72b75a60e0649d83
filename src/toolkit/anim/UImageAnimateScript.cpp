// Forward and backward one-shot plays of an image flip-book.
#include "toolkit/anim/UImageAnimateScript.h"

namespace Assets::Scripts::UUtility {

void UImageAnimateScript::start() {
  mImage = getComponent<engine::ui::Image>();
  mSpriteCount = static_cast<std::int32_t>(Sprites.size());
}

void UImageAnimateScript::play(bool pIsForward) {
  // A play may come before start(), so the image is fetched and the pictures are counted here too.
  if (!mImage) mImage = getComponent<engine::ui::Image>();
  mSpriteCount = static_cast<std::int32_t>(Sprites.size());
  mIsForward = pIsForward;
  mCurrentSpriteIndex = pIsForward ? 0 : mSpriteCount - 1;
  mAccSeconds = 0.0f;
  mIsPlaying = true;
  show();
}

void UImageAnimateScript::show() {
  const USprite sprite = spriteAt(Sprites, mCurrentSpriteIndex);
  if (sprite && mImage) assignSpriteIfChanged(*mImage, sprite);
}

void UImageAnimateScript::update(float dt) {
  if (!mIsPlaying) return;
  mAccSeconds += dt;
  wakeForNextPicture(world(), mAccSeconds, FrameDuration);
  if (mAccSeconds < FrameDuration) return;
  // Subtracting keeps the leftover time: 0.6 s at a duration of 0.5 carries 0.1 s over. An update
  // moves one picture at most.
  mAccSeconds -= FrameDuration;
  mCurrentSpriteIndex += mIsForward ? 1 : -1;
  show();
  // The play ends as soon as the final picture appears, so three pictures at 0.5 s finish after
  // about 1 s.
  if (mIsForward ? mCurrentSpriteIndex >= mSpriteCount - 1 : mCurrentSpriteIndex <= 0)
    mIsPlaying = false;
}

}  // namespace Assets::Scripts::UUtility
