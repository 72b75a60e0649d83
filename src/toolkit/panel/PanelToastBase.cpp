// Fetching the toast layout and the shared instant states.
#include "toolkit/panel/PanelToastBase.h"

#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

// Finds the group, its alpha and its text once, before onEnable reads the font size from that
// text. showNow and hide then work on these handles, skipping those that are empty.
void PanelToastBase::awake() {
  mGameGroupBack = UGetChildUtil::getChildGameObject(&gameObject(), kGroupBackName);
  mCanvasGroup =
      UGetChildUtil::getChildComponent<engine::ui::CanvasGroup>(&gameObject(), kGroupBackName);
  mTextToast =
      UGetChildUtil::getChildComponent<engine::ui::Text>(mGameGroupBack.get(), kTextToastName);
}

void PanelToastBase::onEnable() {
  // Kept because showNow overwrites the element's size; without a text element the default stays
  // 0.
  if (mTextToast) mDefaultFontSize = mTextToast->fontSize();
}

void PanelToastBase::showNow(std::int32_t pFontSize, const std::string& pStr) {
  if (mGameGroupBack) mGameGroupBack->setActive(true);
  // Needed after hide, which leaves the alpha at 0.
  if (mCanvasGroup) mCanvasGroup->setAlpha(1.0f);
  if (mTextToast) {
    mTextToast->setFontSize(pFontSize);
    // in the player's language when a translator runs
    const S_LanguageScript* translator = S_LanguageScript::getInstance();
    mTextToast->setText(translator ? translator->getTransferLines(pStr) : pStr);
  }
  // The voice is given pStr as passed in, not the translated text, and is called even when the
  // panel has no text element.
  S_VoiceScript::say(world(), pStr, speaksAfterCurrent());
}

void PanelToastBase::toast_Pause(const std::string& pStr) { showNow(mDefaultFontSize, pStr); }

void PanelToastBase::hide() {
  if (mCanvasGroup) mCanvasGroup->setAlpha(0.0f);
  if (mGameGroupBack) mGameGroupBack->setActive(false);
}

}  // namespace Assets::Scripts::UUtility
