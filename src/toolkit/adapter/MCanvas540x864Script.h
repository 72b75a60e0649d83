// A 540 x 864 portrait design: the canvas scaler follows the width on taller screens and
// the height otherwise.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCanvas540x864Script : public MAspectAdapterScript {
 public:
  MCanvas540x864Script() : MAspectAdapterScript(MAspectKind::Portrait, true) {}

 protected:
  void adjustScreen(float a) override { setMatch(a > 1.601f ? 0.0f : 1.0f); }
};

}  // namespace Assets::Scripts::UUtility
