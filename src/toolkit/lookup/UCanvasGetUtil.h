// Lookups below the root canvas, the active top-level object "Canvas" ("/Canvas"), where
// every UI object of a scene lives: a panel by name, a child of it, an element on either.
#pragma once

#include <string_view>

#include "engine/ui/Canvas.h"
#include "toolkit/lookup/UGetChildUtil.h"
#include "toolkit/lookup/UGetUtil.h"

namespace Assets::Scripts::UUtility {

// Resolves names step by step: the canvas is found through UGetUtil, then each further name goes
// to UGetChildUtil as a direct-child search, and the templates finally ask the object reached for
// its component. Nothing is cached, so every call searches again from the top. A null from one
// step is passed into the next and comes out as null, so callers check only the final result.
class UCanvasGetUtil {
 public:
  // The leading slash keeps a "Canvas" nested under another object from matching.
  static constexpr const char* kRootCanvasPath = "/Canvas";

  static engine::GameObject* getCanvas_GameObject() {
    return UGetUtil::getGameObject(kRootCanvasPath);
  }
  static engine::ui::Canvas* getCanvas() {
    return UGetChildUtil::getComponent<engine::ui::Canvas>(getCanvas_GameObject());
  }

  static engine::GameObject* getGameObjectFrom_RootCanvas(std::string_view pGameObjectName) {
    return UGetChildUtil::getChildGameObject(getCanvas_GameObject(), pGameObjectName);
  }
  // The inner call has one name and so picks the overload above; pChildName must then be a direct
  // child of that object, not a deeper descendant.
  static engine::GameObject* getGameObjectFrom_RootCanvas(std::string_view pGameObjectName,
                                                          std::string_view pChildName) {
    return UGetChildUtil::getChildGameObject(getGameObjectFrom_RootCanvas(pGameObjectName),
                                             pChildName);
  }
  static engine::GameObject* getChildGameObjectFrom_RootCanvas(std::string_view pGameObjectName,
                                                               std::string_view pChildName) {
    return getGameObjectFrom_RootCanvas(pGameObjectName, pChildName);
  }

  // Null means either that the object was not found or that it carries no T; the result does not
  // tell which.
  template <class T>
  static T* getComponentFrom_RootCanvas(std::string_view pGameObjectName) {
    return UGetChildUtil::getComponent<T>(getGameObjectFrom_RootCanvas(pGameObjectName));
  }
  template <class T>
  static T* getComponentFrom_RootCanvas(std::string_view pGameObjectName,
                                        std::string_view pChildName) {
    return UGetChildUtil::getComponent<T>(
        getGameObjectFrom_RootCanvas(pGameObjectName, pChildName));
  }
  template <class T>
  static T* getChildComponentFrom_RootCanvas(std::string_view pGameObjectName,
                                             std::string_view pChildName) {
    return getComponentFrom_RootCanvas<T>(pGameObjectName, pChildName);
  }
  // Takes three steps below the canvas: pGameObjectName, then pChildName1 inside it, then
  // pChildName2 inside that.
  template <class T>
  static T* getComponentFrom_RootCanvas(std::string_view pGameObjectName,
                                        std::string_view pChildName1,
                                        std::string_view pChildName2) {
    return UGetChildUtil::getComponent<T>(UGetChildUtil::getChildGameObject(
        getGameObjectFrom_RootCanvas(pGameObjectName, pChildName1), pChildName2));
  }
};

}  // namespace Assets::Scripts::UUtility
