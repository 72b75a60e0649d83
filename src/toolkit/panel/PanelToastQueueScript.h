// The queued toast panel: each message is shown for its full time, and the next comes up
// only after the previous one has faded out and been hidden.
#pragma once

#include <memory>

#include "toolkit/panel/PanelToastBase.h"
#include "toolkit/panel/USequenceQueue.h"

namespace Assets::Scripts::UUtility {

class PanelToastQueueScript : public PanelToastBase {
 public:
  // Enqueues four steps: show (text and size taken now), hold, fade out, hide.
  void showToast(std::int32_t pFontSize, const std::string& pStr, float pKeepSeconds,
                 float pFadeOutSeconds) override;
  bool isRunning() const { return mUSequenceQueue && mUSequenceQueue->IsRunning(); }
  // Its messages follow one another, and so does their reading.
  bool speaksAfterCurrent() const override { return true; }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  std::unique_ptr<USequenceQueue> mUSequenceQueue;
};

}  // namespace Assets::Scripts::UUtility
