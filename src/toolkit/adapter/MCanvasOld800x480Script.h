// An 800 x 480 landscape design: the canvas scaler follows the height on screens at least
// as wide as the design, the width otherwise.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

class MCanvasOld800x480Script : public MAspectAdapterScript {
 public:
  MCanvasOld800x480Script() : MAspectAdapterScript(MAspectKind::Landscape, false) {}

 protected:
  void adjustScreen(float a) override { setMatch(a >= 1.666f ? 1.0f : 0.0f); }
  void onAspectChanged() override { ULog::d("ScreenAspect change"); }
};

}  // namespace Assets::Scripts::UUtility
