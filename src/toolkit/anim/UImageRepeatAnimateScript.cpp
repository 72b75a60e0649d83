// The endless picture cycle on an image.
#include "toolkit/anim/UImageRepeatAnimateScript.h"

namespace Assets::Scripts::UUtility {

void UImageRepeatAnimateScript::start() {
  // The cycle's length is fixed here; pictures added to the list later do not join it.
  mSpriteCount = static_cast<std::int32_t>(Sprites.size());
  mImage = getComponent<engine::ui::Image>();
  mIsAnimate = IsPlayAnimateAtStart;
}

void UImageRepeatAnimateScript::update(float dt) {
  // Time adds up only past this check, so a disabled image pauses the cycle just as stopAnimate()
  // does.
  if (!mImage || !mImage->enabled() || !mIsAnimate) return;
  mAccSeconds += dt;
  if (const USprite sprite =
          spriteAt(Sprites, repeatFrameIndex(mAccSeconds, FrameDuration, mSpriteCount))) {
    assignSpriteIfChanged(*mImage, sprite);
  }
  wakeForNextPicture(world(), mAccSeconds, FrameDuration);
}

// The cycle's time is untouched, so while animating the next update puts its own picture back.
void UImageRepeatAnimateScript::setImageByIndex(std::int32_t pImageIndex) {
  const USprite sprite = spriteAt(Sprites, pImageIndex);
  if (sprite && mImage) assignSpriteIfChanged(*mImage, sprite);
}

}  // namespace Assets::Scripts::UUtility
