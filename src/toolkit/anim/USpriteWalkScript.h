// A walking figure on its object's sprite renderer: two pictures per direction, swapped
// every frame duration of animating time; no direction shows nothing new.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "library/math/CEnumDirection.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class USpriteWalkScript : public engine::Behaviour {
 public:
  float PFrameDuration = 0.3f;
  USprite PSpriteUp1, PSpriteUp2;
  USprite PSpriteDown1, PSpriteDown2;
  USprite PSpriteLeft1, PSpriteLeft2;
  USprite PSpriteRight1, PSpriteRight2;

  void setCEnumDirection(CUtility::CEnumDirection pCEnumDirection) {
    mCEnumDirection = pCEnumDirection;
  }
  CUtility::CEnumDirection getCEnumDirection() const { return mCEnumDirection; }
  bool getIsAnimate() const { return mIsAnimate; }
  void setIsAnimate(bool pIsAnimate) { mIsAnimate = pIsAnimate; }

 protected:
  void start() override { mSpriteRenderer = getComponent<engine::SpriteRenderer>(); }
  void update(float dt) override;

 private:
  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
  CUtility::CEnumDirection mCEnumDirection = CUtility::CEnumDirection::None;
  bool mIsAnimate = true;
  float mAccSeconds = 0.0f;
};

}  // namespace Assets::Scripts::UUtility
