// After a delay, fades the sprite of its direct child "Sprite" linearly from its alpha to 0
// over the fade time, then destroys its own object one step after it became transparent.
// Without such a sprite there is nothing to fade: the object goes right after the delay.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Coroutine.h"

namespace Assets::Scripts::UUtility {

class FadeDestroyScript : public engine::Behaviour {
 public:
  static constexpr const char* kSpriteChildName = "Sprite";

  void startCoroutineDelayFadeDestroy(float pDelaySeconds, float pFadeSeconds) {
    startCoroutine(delayFadeDestroy(pDelaySeconds, pFadeSeconds));
  }

 protected:
  void awake() override;

  engine::Handle<engine::SpriteRenderer> mChild_SpriteRenderer;

 private:
  engine::Coroutine delayFadeDestroy(float pDelaySeconds, float pFadeSeconds);
};

}  // namespace Assets::Scripts::UUtility
