// Scene changes and scene-level lookups: every scene change of the game goes through
// loadScene; the main camera's screen-to-world conversion; the top-level objects of a
// loaded scene, named as the engine names them (the active scene, or "DontDestroyOnLoad"
// for the objects kept through scene changes).
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Assets::Scripts::UUtility {

class USceneUtil {
 public:
  // Replaces every loaded scene with the named one at the end of the frame; an unknown
  // name is logged by the engine and changes nothing.
  static void loadScene(const std::string& pSceneName);
  // The main camera's conversion (x, y in screen pixels, z the distance from the camera);
  // the point unchanged when there is no main camera.
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 pVector3);

  // The first top-level object of that scene with that name; null when the scene is not
  // loaded (an empty name never is) or nothing matches.
  static engine::GameObject* getRootGameObjectFromScene(std::string_view pScene,
                                                        std::string_view pGameObjectName);
  template <class T>
  static T* getRootComponentFromScene(std::string_view pScene, std::string_view pGameObjectName) {
    engine::GameObject* found = getRootGameObjectFromScene(pScene, pGameObjectName);
    return found ? found->getComponent<T>() : nullptr;
  }
  // The first element, over the scene's top-level objects in order, whose run-time class
  // derives from T without being T itself.
  template <class T>
  static T* getRootComponentFromSceneDerived(std::string_view pScene) {
    for (engine::GameObject* root : sceneRoots(pScene)) {
      for (std::size_t i = 0; i < root->componentCount(); ++i) {
        engine::Component* c = root->componentAt(i);
        if (auto* t = dynamic_cast<T*>(c); t && typeid(*c) != typeid(T)) return t;
      }
    }
    return nullptr;
  }

  // The top-level objects of a loaded scene, in order.
  static std::vector<engine::GameObject*> sceneRoots(std::string_view pScene);
};

}  // namespace Assets::Scripts::UUtility
