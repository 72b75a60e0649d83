// Ends its own scene object's life after a delay of game time (never within the call);
// deactivated or destroyed first, the delayed destruction is dropped.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Coroutine.h"

namespace Assets::Scripts::UUtility {

class DestroyScript : public engine::Behaviour {
 public:
  void coroutineDelayDestroy(float pDelaySeconds) { startCoroutine(delayDestroy(pDelaySeconds)); }

 private:
  engine::Coroutine delayDestroy(float pDelaySeconds) {
    co_await engine::WaitForSeconds{pDelaySeconds};
    gameObject().destroy();
  }
};

}  // namespace Assets::Scripts::UUtility
