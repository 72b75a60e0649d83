// A landscape design of a chosen aspect: the canvas scaler follows the height on screens at
// least that wide, the width otherwise.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

class MCanvasAspectLandscapeScript : public MAspectAdapterScript {
 public:
  MCanvasAspectLandscapeScript() : MAspectAdapterScript(MAspectKind::Landscape, false) {}
  float DesignScreenAspect = 1.777f;

 protected:
  void adjustScreen(float a) override { setMatch(a >= DesignScreenAspect ? 1.0f : 0.0f); }
  void onAspectChanged() override { ULog::d("ScreenAspect change"); }
};

}  // namespace Assets::Scripts::UUtility
