// Design sizes the screen adapters are built around.
#pragma once

namespace Assets::Scripts::UUtility {

struct ConstCanvas {
  static constexpr float DesignWidth = 960.0f;
  static constexpr float DesignHeight = 540.0f;
};

struct ConstCanvasOld800x480 {
  static constexpr float DesignWidth = 800.0f;
  static constexpr float DesignHeight = 480.0f;
};

}  // namespace Assets::Scripts::UUtility
