// The four steps of a queued toast.
#include "toolkit/panel/PanelToastQueueScript.h"

#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

// Turns each toast into queue steps for showing, holding, fading and hiding, so a toast requested
// while another is up waits behind it. awake() creates the queue that showToast() fills and
// onDestroy() kills; a request made before awake() is dropped.
void PanelToastQueueScript::awake() {
  mUSequenceQueue = std::make_unique<USequenceQueue>(world().tweens());
  PanelToastBase::awake();
}

void PanelToastQueueScript::showToast(std::int32_t pFontSize, const std::string& pStr,
                                      float pKeepSeconds, float pFadeOutSeconds) {
  if (!mUSequenceQueue) return;  // not woken yet
  engine::Handle<PanelToastQueueScript> self(this);
  mUSequenceQueue->AppendCallback([self, pFontSize, pStr] {
    if (PanelToastQueueScript* panel = self.get()) panel->showNow(pFontSize, pStr);
  });
  if (mCanvasGroup) {
    // The target is full alpha, so this step spends pKeepSeconds as the hold before the fade to
    // zero starts.
    mUSequenceQueue->Append(engine::Tween::fadeGroup(*mCanvasGroup, 1.0f, pKeepSeconds));
    mUSequenceQueue->Append(engine::Tween::fadeGroup(*mCanvasGroup, 0.0f, pFadeOutSeconds));
  }
  mUSequenceQueue->AppendCallback([self] {
    if (PanelToastQueueScript* panel = self.get()) panel->hide();
  });
}

void PanelToastQueueScript::onDestroy() {
  if (mUSequenceQueue) mUSequenceQueue->Destroy();
}

}  // namespace Assets::Scripts::UUtility
