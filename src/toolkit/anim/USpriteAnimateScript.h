// A one-shot forward flip-book on its object's sprite renderer: from the first picture to
// the last, one per frame duration while the renderer is enabled; then it stops and runs
// its end action, if one is set.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class USpriteAnimateScript : public engine::Behaviour {
 public:
  float PFrameDuration = 0.5f;
  USpriteList PSprites;

  void playAnimate();
  void setFrameDuration(float pFrameDuration) { PFrameDuration = pFrameDuration; }
  void setActionAnimateEnd(std::function<void()> pActionAnimateEnd) {
    mActionAnimateEnd = std::move(pActionAnimateEnd);
  }
  bool isPlaying() const { return mIsPlaying; }
  std::int32_t currentSpriteIndex() const { return mCurrentSpriteIndex; }

 protected:
  void start() override;
  void update(float dt) override;

 private:
  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
  float mAccSeconds = 0.0f;
  std::int32_t mSpriteCount = 0;
  bool mIsPlaying = false;
  std::int32_t mCurrentSpriteIndex = 0;
  std::function<void()> mActionAnimateEnd;
};

}  // namespace Assets::Scripts::UUtility
