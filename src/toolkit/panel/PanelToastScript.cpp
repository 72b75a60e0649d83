// Showing a toast and the timeline that holds it, fades it and hides the panel.
#include "toolkit/panel/PanelToastScript.h"

#include "engine/tween/TweenManager.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

void PanelToastScript::showToast(std::int32_t pFontSize, const std::string& pStr,
                                 float pKeepSeconds, float pFadeOutSeconds) {
  showNow(pFontSize, pStr);
  tweenHide(pKeepSeconds, pFadeOutSeconds);
}

void PanelToastScript::tweenHide(float pKeepSeconds, float pFadeOutSeconds) {
  if (mSequence) mSequence->kill();
  mSequence = world().tweens().timeline();
  mSequence->setLink(*this);
  if (!mCanvasGroup) return;  // a panel without its group alpha has nothing to fade
  mCanvasGroup->setAlpha(1.0f);
  mSequence->append(engine::Tween::fadeGroup(*mCanvasGroup, 1.0f, pKeepSeconds));
  mSequence->append(engine::Tween::fadeGroup(*mCanvasGroup, 0.0f, pFadeOutSeconds));
  engine::Handle<PanelToastScript> self(this);
  mSequence->onComplete([self] {
    if (PanelToastScript* panel = self.get()) panel->hide();
  });
}

void PanelToastScript::onDestroy() {
  if (mSequence) mSequence->kill();
  mSequence.reset();
}

}  // namespace Assets::Scripts::UUtility
