// Lookups below a given scene object: direct children by exact name, in child order,
// inactive ones included, and paths of such steps. Every other lookup of the toolkit is
// built on getChildGameObject; a missing object or step yields null, never a failure.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace Assets::Scripts::UUtility {

class UGetChildUtil {
 public:
  static engine::GameObject* getChildGameObject(const engine::GameObject* pGameObject,
                                                std::string_view pChildName);
  static engine::GameObject* getChildChildGameObject(const engine::GameObject* pGameObject,
                                                     std::string_view pChildName,
                                                     std::string_view pChildChildName) {
    return getChildGameObject(getChildGameObject(pGameObject, pChildName), pChildChildName);
  }
  static engine::GameObject* getChildGameObject(const engine::GameObject* pGameObject,
                                                std::string_view pChildName1,
                                                std::string_view pChildName2) {
    return getChildChildGameObject(pGameObject, pChildName1, pChildName2);
  }
  static engine::GameObject* getChildGameObject(const engine::GameObject* pGameObject,
                                                std::string_view pChildName1,
                                                std::string_view pChildName2,
                                                std::string_view pChildName3) {
    return getChildGameObject(getChildGameObject(pGameObject, pChildName1, pChildName2),
                              pChildName3);
  }
  static engine::GameObject* getChildGameObject(const engine::GameObject* pGameObject,
                                                std::string_view pChildName1,
                                                std::string_view pChildName2,
                                                std::string_view pChildName3,
                                                std::string_view pChildName4) {
    return getChildGameObject(
        getChildGameObject(pGameObject, pChildName1, pChildName2, pChildName3), pChildName4);
  }

  // The first element of kind T on the object, or null (also for a null object).
  template <class T>
  static T* getComponent(const engine::GameObject* pThisGameObject) {
    return pThisGameObject ? pThisGameObject->getComponent<T>() : nullptr;
  }
  template <class T>
  static T* getChildComponent(const engine::GameObject* pGameObject, std::string_view pChildName) {
    return getComponent<T>(getChildGameObject(pGameObject, pChildName));
  }
  template <class T>
  static T* getChildChildComponent(const engine::GameObject* pGameObject,
                                   std::string_view pChildName1, std::string_view pChildName2) {
    return getComponent<T>(getChildChildGameObject(pGameObject, pChildName1, pChildName2));
  }
  template <class T>
  static T* getChildComponent(const engine::GameObject* pGameObject, std::string_view pChildName1,
                              std::string_view pChildName2) {
    return getChildChildComponent<T>(pGameObject, pChildName1, pChildName2);
  }
};

}  // namespace Assets::Scripts::UUtility
