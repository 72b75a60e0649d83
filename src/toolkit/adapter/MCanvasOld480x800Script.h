// A 480 x 800 portrait design: the canvas scaler follows the width on screens at least as
// tall as the design, the height otherwise.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCanvasOld480x800Script : public MAspectAdapterScript {
 public:
  MCanvasOld480x800Script() : MAspectAdapterScript(MAspectKind::Portrait, false) {}

 protected:
  void adjustScreen(float a) override { setMatch(a >= 1.666f ? 0.0f : 1.0f); }
};

}  // namespace Assets::Scripts::UUtility
