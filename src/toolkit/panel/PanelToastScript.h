// The single toast panel: one message at a time, held and then faded out by one timeline;
// a new message replaces the one on screen at once and restarts the timing.
#pragma once

#include <memory>

#include "engine/tween/Timeline.h"
#include "toolkit/panel/PanelToastBase.h"

namespace Assets::Scripts::UUtility {

class PanelToastScript : public PanelToastBase {
 public:
  void showToast(std::int32_t pFontSize, const std::string& pStr, float pKeepSeconds,
                 float pFadeOutSeconds) override;

 protected:
  void onDestroy() override;

 private:
  void tweenHide(float pKeepSeconds, float pFadeOutSeconds);

  std::shared_ptr<engine::Timeline> mSequence;
};

}  // namespace Assets::Scripts::UUtility
