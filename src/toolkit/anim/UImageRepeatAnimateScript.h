// Cycles its object's image endlessly through a list of pictures while animating: the
// frame is the total animating time divided by the frame duration, modulo the count, so
// stopping and playing again continue the same cycle and a long frame may skip pictures.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class UImageRepeatAnimateScript : public engine::Behaviour {
 public:
  float FrameDuration = 0.5f;
  USpriteList Sprites;
  bool IsPlayAnimateAtStart = true;

  void playAnimate() { mIsAnimate = true; }
  void stopAnimate() { mIsAnimate = false; }
  bool getIsAnimate() const { return mIsAnimate; }
  void setIsAnimate(bool pIsAnimate) { mIsAnimate = pIsAnimate; }
  void setFrameDuration(float pFrameDuration) { FrameDuration = pFrameDuration; }
  // Shows Sprites[pImageIndex] when the index is in range; otherwise nothing.
  void setImageByIndex(std::int32_t pImageIndex);

 protected:
  void start() override;
  void update(float dt) override;

 private:
  engine::Handle<engine::ui::Image> mImage;
  float mAccSeconds = 0.0f;
  std::int32_t mSpriteCount = 0;
  bool mIsAnimate = true;
};

}  // namespace Assets::Scripts::UUtility
