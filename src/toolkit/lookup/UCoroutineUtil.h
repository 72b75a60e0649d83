// Delayed actions built for a behaviour to start: wait some game time, then run the action
// once. The behaviour owns it: destroyed or deactivated first, the action never runs.
#pragma once

#include <functional>

#include "engine/time/Coroutine.h"

namespace Assets::Scripts::UUtility {

class UCoroutineUtil {
 public:
  // Start the result with Behaviour::startCoroutine; a null action is skipped.
  static engine::Coroutine delayRun(float pDelaySeconds, std::function<void()> pAction);
};

}  // namespace Assets::Scripts::UUtility
