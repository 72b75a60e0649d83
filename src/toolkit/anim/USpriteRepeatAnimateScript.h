// Cycles its object's sprite endlessly through a list of pictures while animating and the
// renderer is enabled; the frame comes from the total animating time, as on an image.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class USpriteRepeatAnimateScript : public engine::Behaviour {
 public:
  float FrameDuration = 0.5f;
  USpriteList Sprites;

  void show() { setRendererEnabled(true); }
  void hide() { setRendererEnabled(false); }
  bool getIsAnimate() const { return mIsAnimate; }
  void setIsAnimate(bool pIsAnimate) { mIsAnimate = pIsAnimate; }
  void setFrameDuration(float pFrameDuration) { FrameDuration = pFrameDuration; }

 protected:
  void start() override {
    mSpriteRenderer = getComponent<engine::SpriteRenderer>();
    mSpriteCount = static_cast<std::int32_t>(Sprites.size());
  }
  void update(float dt) override {
    if (!mSpriteRenderer || !mSpriteRenderer->enabled() || !mIsAnimate) return;
    mAccSeconds += dt;
    if (const USprite sprite =
            spriteAt(Sprites, repeatFrameIndex(mAccSeconds, FrameDuration, mSpriteCount))) {
      assignSpriteIfChanged(*mSpriteRenderer, sprite);
    }
    wakeForNextPicture(world(), mAccSeconds, FrameDuration);
  }

 private:
  void setRendererEnabled(bool pEnabled) {
    if (auto* renderer = getComponent<engine::SpriteRenderer>()) renderer->setEnabled(pEnabled);
  }

  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
  float mAccSeconds = 0.0f;
  std::int32_t mSpriteCount = 0;
  bool mIsAnimate = true;
};

}  // namespace Assets::Scripts::UUtility
