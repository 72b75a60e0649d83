// Lookups from the top of the scene (the engine's find: active objects only, a leading "/"
// anchors at the top level) and between relatives: parent, sibling by name, and a rare
// search of every object, active or not. They work on the current world (none: null).
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

class UGetUtil {
 public:
  static engine::GameObject* getGameObject(std::string_view pName);
  template <class T>
  static T* getComponent(std::string_view pName) {
    return UGetChildUtil::getComponent<T>(getGameObject(pName));
  }
  static engine::GameObject* getChildGameObject(std::string_view pParentName,
                                                std::string_view pChildName) {
    return UGetChildUtil::getChildGameObject(getGameObject(pParentName), pChildName);
  }
  template <class T>
  static T* getChildComponent(std::string_view pParentName, std::string_view pChildName) {
    return UGetChildUtil::getComponent<T>(getChildGameObject(pParentName, pChildName));
  }

  static engine::GameObject* getParentGameObject(const engine::GameObject* pGameObject) {
    return pGameObject ? pGameObject->parent() : nullptr;
  }
  template <class T>
  static T* getParentComponent(const engine::GameObject* pGameObject) {
    return UGetChildUtil::getComponent<T>(getParentGameObject(pGameObject));
  }
  // The direct child of the source's parent with that name (possibly the source itself);
  // null for a top-level source.
  static engine::GameObject* getParallelGameObject(const engine::GameObject* pSrcGameObject,
                                                   std::string_view pParallelGameObjectName) {
    return UGetChildUtil::getChildGameObject(getParentGameObject(pSrcGameObject),
                                             pParallelGameObjectName);
  }
  template <class T>
  static T* getParallelComponent(const engine::GameObject* pSrcGameObject,
                                 std::string_view pParallelGameObjectName) {
    return UGetChildUtil::getComponent<T>(
        getParallelGameObject(pSrcGameObject, pParallelGameObjectName));
  }

  // Scans every object of the world, inactive ones included; meant for rare use.
  static engine::GameObject* findInActiveObjectByName(std::string_view pName);
};

}  // namespace Assets::Scripts::UUtility
