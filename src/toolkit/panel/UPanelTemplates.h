// The shared panels as packaged templates, registered by resource path: the single and
// the queued toast and the two dialogs, each a complete subtree with the layout, the UI art
// of gfx/ui/, its panel behaviour and its button bindings. A scene makes one with
// World::instantiate(path, canvas); a missing picture leaves a plain box and a logged error.
#pragma once

namespace engine {
class Resources;
}

namespace Assets::Scripts::UUtility {

struct UPanelTemplates {
  static constexpr const char* kPanelToast = "PrefabObject/PanelToast";
  static constexpr const char* kPanelToastQueue = "PrefabObject/PanelToastQueue";
  static constexpr const char* kPanelYesOnly = "PrefabObject/PanelYesOnly";
  static constexpr const char* kPanelYesNo = "PrefabObject/PanelYesNo";

  static void registerAll(engine::Resources& pResources);
};

}  // namespace Assets::Scripts::UUtility
