// A scene-wide utility object: runs delayed actions, destroys objects after a delay and
// makes copies of packaged templates. `instance` is the most recently created one; it reads
// null once that object is gone.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class SingletonBehaviourScript : public engine::Behaviour {
 public:
  static engine::Handle<SingletonBehaviourScript> instance;

  // Runs the action once after the delay (a null action is skipped).
  void startCoroutineDelayRun(float pDelaySeconds, std::function<void()> pAction);
  void startCoroutineDelayDestroy(float pDelaySeconds, engine::GameObject* pGameObject);
  // A copy of the template at that packaged path, at the world origin with no rotation;
  // null, with a logged error, when there is no such template.
  engine::GameObject* bornObjectByPrefabPath(std::string_view pPrefabPath);

 protected:
  void awake() override { instance = this; }
};

}  // namespace Assets::Scripts::UUtility
