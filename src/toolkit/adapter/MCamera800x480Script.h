// An 800 x 480 landscape design (5:3) shown whole through the main camera's viewport.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCamera800x480Script : public MAspectAdapterScript {
 public:
  MCamera800x480Script() : MAspectAdapterScript(MAspectKind::Landscape, true) {}

 protected:
  void adjustScreen(float a) override {
    setViewport(byBand(a, 1.667f, 1.665f, pillarbox(1.6666666f / a),
                       letterbox(0.6f / (screenHeight() / screenWidth()))));
  }
};

}  // namespace Assets::Scripts::UUtility
