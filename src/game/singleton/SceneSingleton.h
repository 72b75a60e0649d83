// The rule the game's scene-spanning singletons (music, sound, banner) share: the first
// instance is kept through scene changes; a later copy, placed in a scene loaded again,
// destroys its own object in its creation step.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace Assets::Scripts::AView {

// Called from the candidate's awake. True when the candidate is (now) the instance.
template <class T>
bool claimSceneSingleton(engine::Handle<T>& pInstance, T& pCandidate) {
  if (pInstance && pInstance.get() != &pCandidate) {
    pCandidate.world().destroy(pCandidate.gameObject());
    return false;
  }
  pInstance = &pCandidate;
  pCandidate.world().dontDestroyOnLoad(pCandidate.gameObject());
  return true;
}

// Called from onDestroy: the instance slot is emptied only by the instance itself.
template <class T>
void releaseSceneSingleton(engine::Handle<T>& pInstance, const T& pLeaving) {
  if (pInstance.get() == &pLeaving) pInstance = nullptr;
}

}  // namespace Assets::Scripts::AView
