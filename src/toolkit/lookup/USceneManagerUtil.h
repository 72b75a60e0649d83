// For several scenes loaded side by side: only the last loaded scene's UI takes the pointer,
// and the last loaded scene becomes the active one. Works on the engine's list of loaded
// scenes, which today holds one scene at a time; the game does not call these.
#pragma once

namespace Assets::Scripts::UUtility {

class USceneManagerUtil {
 public:
  USceneManagerUtil() = delete;

  // Disables the pointer raycaster on the top-level "Canvas" of every loaded scene but the
  // last; a scene without such a canvas or raycaster is skipped.
  static void raycasterDisableAll_ExceptLastScene();
  static void activeLastScene();
};

}  // namespace Assets::Scripts::UUtility
