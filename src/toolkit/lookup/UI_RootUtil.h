// The root-canvas lookups again, below a UI root object instead: the active object the
// engine's find gives for the empty name. The engine's find yields nothing for it, so in
// this engine every lookup here yields null unless a world defines such a root.
#pragma once

#include <string_view>

#include "toolkit/lookup/UGetChildUtil.h"
#include "toolkit/lookup/UGetUtil.h"

namespace Assets::Scripts::UUtility {

class UI_RootUtil {
 public:
  static constexpr const char* kUIRootName = "";

  static engine::GameObject* getGameObjectFromUI_Root(std::string_view pGameObjectName) {
    return UGetChildUtil::getChildGameObject(UGetUtil::getGameObject(kUIRootName), pGameObjectName);
  }
  static engine::GameObject* getChildGameObjectFromUI_Root(std::string_view pGameObjectName,
                                                           std::string_view pChildName) {
    return UGetChildUtil::getChildGameObject(getGameObjectFromUI_Root(pGameObjectName), pChildName);
  }
  template <class T>
  static T* getComponentFromUI_Root(std::string_view pGameObjectName) {
    return UGetChildUtil::getComponent<T>(getGameObjectFromUI_Root(pGameObjectName));
  }
  template <class T>
  static T* getChildComponentFromUI_Root(std::string_view pGameObjectName,
                                         std::string_view pChildName) {
    return UGetChildUtil::getComponent<T>(
        getChildGameObjectFromUI_Root(pGameObjectName, pChildName));
  }
  static void setIsActiveGameObjectFromUI_Root(std::string_view pGameObjectName, bool pIsActive) {
    if (engine::GameObject* found = getGameObjectFromUI_Root(pGameObjectName))
      found->setActive(pIsActive);
  }
  static void setIsActiveGameObjectFromUI_Root(std::string_view pGameObjectName,
                                               std::string_view pChildName, bool pIsActive) {
    if (engine::GameObject* found = getChildGameObjectFromUI_Root(pGameObjectName, pChildName)) {
      found->setActive(pIsActive);
    }
  }
};

}  // namespace Assets::Scripts::UUtility
