// Delayed actions and template copies for the scene.
#include "toolkit/lifetime/SingletonBehaviourScript.h"

#include "engine/world/World.h"
#include "toolkit/lifetime/UTemplateCopy.h"
#include "toolkit/lookup/UCoroutineUtil.h"

namespace Assets::Scripts::UUtility {

engine::Handle<SingletonBehaviourScript> SingletonBehaviourScript::instance;

void SingletonBehaviourScript::startCoroutineDelayRun(float pDelaySeconds,
                                                      std::function<void()> pAction) {
  startCoroutine(UCoroutineUtil::delayRun(pDelaySeconds, std::move(pAction)));
}

void SingletonBehaviourScript::startCoroutineDelayDestroy(float pDelaySeconds,
                                                          engine::GameObject* pGameObject) {
  // The handle, not the raw pointer, is kept through the delay: if the object is destroyed by
  // other means first, get() gives null and the action does nothing. A null argument ends the same
  // way.
  engine::Handle<engine::GameObject> target(pGameObject);
  startCoroutineDelayRun(pDelaySeconds, [target] {
    if (engine::GameObject* object = target.get()) object->destroy();
  });
}

// The copy is made at once, unlike the delayed calls above, and the caller must check for null.
engine::GameObject* SingletonBehaviourScript::bornObjectByPrefabPath(std::string_view pPrefabPath) {
  return UTemplateCopy::atOrigin(world(), pPrefabPath);
}

}  // namespace Assets::Scripts::UUtility
