// A 16:9 landscape design: the main camera's orthographic size keeps the visible width at
// 9.6 world units on any landscape screen.
#pragma once

#include "toolkit/adapter/ConstCanvas.h"
#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

class MCamera16x9Script : public MAspectAdapterScript {
 public:
  MCamera16x9Script() : MAspectAdapterScript(MAspectKind::Landscape, false) {}

 protected:
  void adjustScreen(float pCurrentAspect) override {
    setOrthographicSize(ConstCanvas::DesignWidth / pCurrentAspect / kPixelsPerUnit);
    ULog::log("change Camera orthographicSize");
  }

 private:
  static constexpr float kPixelsPerUnit = 200.0f;
};

}  // namespace Assets::Scripts::UUtility
