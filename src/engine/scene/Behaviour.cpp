// Behaviour helpers: coroutines and delayed actions on the world's runner.
#include "engine/scene/Behaviour.h"

#include "engine/world/World.h"

namespace engine {
namespace {

// Backs delayRun(): the action is a by-value parameter, so the coroutine's own frame holds it
// through the wait. An empty action is skipped.
Coroutine delayed(float seconds, std::function<void()> action) {
  co_await WaitForSeconds{seconds};
  if (action) action();
}

}  // namespace

std::uint64_t Behaviour::startCoroutine(Coroutine coroutine) {
  return world().coroutines().start(*this, std::move(coroutine));
}

void Behaviour::stopCoroutine(std::uint64_t id) { world().coroutines().stop(id); }

void Behaviour::stopAllCoroutines() { world().coroutines().cancelOwner(*this); }

// The returned id is an ordinary coroutine id, so stopCoroutine() cancels the action before it
// runs.
std::uint64_t Behaviour::delayRun(float seconds, std::function<void()> action) {
  return startCoroutine(delayed(seconds, std::move(action)));
}

}  // namespace engine
