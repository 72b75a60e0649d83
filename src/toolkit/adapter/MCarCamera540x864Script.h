// A 540 x 864 portrait design in world space: on taller screens the main camera's
// orthographic size grows with the aspect, so that the full design width stays visible.
#pragma once

#include "library/convert/CConvert.h"
#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

class MCarCamera540x864Script : public MAspectAdapterScript {
 public:
  MCarCamera540x864Script() : MAspectAdapterScript(MAspectKind::Portrait, true) {}
  float P_OriginOrthographicSize = 20.0f;

 protected:
  void adjustScreen(float a) override {
    const float size =
        a > 1.601f ? P_OriginOrthographicSize * (a / 1.6f) : P_OriginOrthographicSize;
    setOrthographicSize(size);
    ULog::d("adjustCamera orthographicSize:" +
            CUtility::CConvert::toString(CUtility::CValue(size)));
  }
};

}  // namespace Assets::Scripts::UUtility
