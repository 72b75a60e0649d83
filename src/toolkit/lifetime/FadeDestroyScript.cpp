// The delayed fade and destruction.
#include "toolkit/lifetime/FadeDestroyScript.h"

#include <algorithm>

#include "engine/world/World.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

void FadeDestroyScript::awake() {
  mChild_SpriteRenderer =
      UGetChildUtil::getChildComponent<engine::SpriteRenderer>(&gameObject(), kSpriteChildName);
}

engine::Coroutine FadeDestroyScript::delayFadeDestroy(float pDelaySeconds, float pFadeSeconds) {
  co_await engine::WaitForSeconds{pDelaySeconds};
  if (!mChild_SpriteRenderer) {
    gameObject().destroy();
    co_return;
  }
  const engine::Color from = mChild_SpriteRenderer->color();
  engine::Color to = from;
  to.a = 0.0f;
  float progress = 0.0f;
  co_await engine::EndOfFrame{};  // every step runs at the end of a frame
  while (true) {
    if (progress >= 1.0f) {
      gameObject().destroy();
      co_return;
    }
    // A fade of 0 s (or less) is done in one step.
    progress = pFadeSeconds > 0.0f ? progress + world().time().deltaTime() / pFadeSeconds : 1.0f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (engine::SpriteRenderer* sprite = mChild_SpriteRenderer.get()) {
      sprite->setColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                        from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
    }
    co_await engine::EndOfFrame{};
  }
}

}  // namespace Assets::Scripts::UUtility
