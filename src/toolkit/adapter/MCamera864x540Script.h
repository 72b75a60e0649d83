// An 864 x 540 landscape design (16:10) shown whole through the main camera's viewport.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCamera864x540Script : public MAspectAdapterScript {
 public:
  MCamera864x540Script() : MAspectAdapterScript(MAspectKind::Landscape, true) {}

 protected:
  void adjustScreen(float a) override {
    setViewport(byBand(a, 1.601f, 1.599f, pillarbox(1.6f / a),
                       letterbox(0.625f / (screenHeight() / screenWidth()))));
  }
};

}  // namespace Assets::Scripts::UUtility
