// A 540 x 864 portrait design: the canvas scaler follows the width on taller screens and
// the height otherwise, logging each value it sets.
#pragma once

#include "library/convert/CConvert.h"
#include "toolkit/adapter/MAspectAdapterScript.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

class MCarCanvas540x864Script : public MAspectAdapterScript {
 public:
  MCarCanvas540x864Script() : MAspectAdapterScript(MAspectKind::Portrait, true) {}

 protected:
  void adjustScreen(float a) override {
    const float match = a > 1.601f ? 0.0f : 1.0f;
    setMatch(match);
    ULog::d("adjustCanvas matchWidthOrHeight:" +
            CUtility::CConvert::toString(CUtility::CValue(match)));
  }
};

}  // namespace Assets::Scripts::UUtility
