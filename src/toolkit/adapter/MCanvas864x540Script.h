// An 864 x 540 landscape design: the canvas scaler follows the height on wider screens and
// the width otherwise.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCanvas864x540Script : public MAspectAdapterScript {
 public:
  MCanvas864x540Script() : MAspectAdapterScript(MAspectKind::Landscape, true) {}
  static constexpr float Const_DesignWidth = 864.0f;

 protected:
  void adjustScreen(float a) override { setMatch(a > 1.601f ? 1.0f : 0.0f); }
};

}  // namespace Assets::Scripts::UUtility
