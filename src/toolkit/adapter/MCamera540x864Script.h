// A 540 x 864 portrait design (height / width 1.6) shown whole: the main camera's viewport
// gets bars at top and bottom on taller screens and left and right on wider ones.
#pragma once

#include "toolkit/adapter/MAspectAdapterScript.h"

namespace Assets::Scripts::UUtility {

class MCamera540x864Script : public MAspectAdapterScript {
 public:
  MCamera540x864Script() : MAspectAdapterScript(MAspectKind::Portrait, true) {}

 protected:
  void adjustScreen(float a) override {
    const float w = screenWidth(), h = screenHeight();
    setViewport(byBand(a, 1.601f, 1.599f, letterbox(kHeight / (h / (w / kWidth))),
                       pillarbox(kWidth / (w / (h / kHeight)))));
  }

 private:
  static constexpr float kWidth = 540.0f;
  static constexpr float kHeight = 864.0f;
};

}  // namespace Assets::Scripts::UUtility
