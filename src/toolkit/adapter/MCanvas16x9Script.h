// A 16:9 landscape design: the top-level "Canvas" is sized 960 wide and as tall as the
// screen's aspect makes it.
#pragma once

#include "toolkit/adapter/ConstCanvas.h"
#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UGetUtil.h"

namespace Assets::Scripts::UUtility {

class MCanvas16x9Script : public MAspectAdapterScript {
 public:
  MCanvas16x9Script() : MAspectAdapterScript(MAspectKind::Landscape, false) {}

 protected:
  void adjustScreen(float pCurrentAspect) override {
    if (engine::GameObject* canvas = UGetUtil::getGameObject(kCanvasName)) {
      canvas->transform().setSize(
          {ConstCanvas::DesignWidth, ConstCanvas::DesignWidth / pCurrentAspect});
    }
    ULog::log("change Canvas height");
  }

 private:
  static constexpr const char* kCanvasName = "Canvas";
};

}  // namespace Assets::Scripts::UUtility
