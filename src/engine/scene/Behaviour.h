// The base class of game behaviours: a component with coroutines and delayed actions that
// belong to it (dropped when it is destroyed or its object deactivated).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"

namespace engine {

class Behaviour : public Component {
 public:
  std::uint64_t startCoroutine(Coroutine coroutine);
  void stopCoroutine(std::uint64_t id);
  void stopAllCoroutines();
  // Runs `action` once after `seconds` of game time (never within this call).
  std::uint64_t delayRun(float seconds, std::function<void()> action);
};

}  // namespace engine
