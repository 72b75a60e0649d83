// Picking the walking figure's picture from the direction and the step count.
#include "toolkit/anim/USpriteWalkScript.h"

namespace Assets::Scripts::UUtility {

// Adds up animating time and shows one of the current direction's two pictures, depending on
// whether the whole frame durations elapsed are even or odd. Turning does not reset the clock, so
// the step phase carries over.
void USpriteWalkScript::update(float dt) {
  if (!mSpriteRenderer || !mSpriteRenderer->enabled() || !mIsAnimate) return;
  mAccSeconds += dt;
  if (PFrameDuration <= 0.0f) return;
  wakeForNextPicture(world(), mAccSeconds, PFrameDuration);
  // With 0.3 s pictures, 0.5 s gives 1, the second picture; 0.7 s gives 2, the first again.
  const bool first = static_cast<long>(mAccSeconds / PFrameDuration) % 2 == 0;
  USprite sprite;
  switch (mCEnumDirection) {
    case CUtility::CEnumDirection::Up:
      sprite = first ? PSpriteUp1 : PSpriteUp2;
      break;
    case CUtility::CEnumDirection::Down:
      sprite = first ? PSpriteDown1 : PSpriteDown2;
      break;
    case CUtility::CEnumDirection::Left:
      sprite = first ? PSpriteLeft1 : PSpriteLeft2;
      break;
    case CUtility::CEnumDirection::Right:
      sprite = first ? PSpriteRight1 : PSpriteRight2;
      break;
    case CUtility::CEnumDirection::None:
      return;
  }
  if (sprite) assignSpriteIfChanged(*mSpriteRenderer, sprite);
}

}  // namespace Assets::Scripts::UUtility
