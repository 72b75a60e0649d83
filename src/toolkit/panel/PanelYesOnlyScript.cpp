// The one-button dialog.
#include "toolkit/panel/PanelYesOnlyScript.h"

namespace Assets::Scripts::UUtility {

// Looks up the button and both text components in awake(), then applies to them whatever a show()
// call supplies. The shorter show() overloads pass 0 for sizes and an empty caption, which leave
// the present look alone.
void PanelYesOnlyScript::awake() {
  PanelDialogBase::awake();
  mGameButtonYesOnly = frameChild(kButtonYesOnlyName);
  mTextTitle = textOf(mGameTextTitle);
  mTextHint = textOf(mGameTextHint);
}

void PanelYesOnlyScript::show(std::int32_t pTitleFontSize, std::int32_t pContextFontSize,
                              const std::string& pTitle, const std::string& pContext,
                              const std::string& pYesOnlyText,
                              CUtility::DelegateVoid pActionYesOnly) {
  if (isSizeGiven(pTitleFontSize) && mTextTitle) mTextTitle->setFontSize(pTitleFontSize);
  if (isSizeGiven(pContextFontSize) && mTextHint) mTextHint->setFontSize(pContextFontSize);
  if (!pYesOnlyText.empty()) {
    if (engine::ui::Text* caption = captionOf(mGameButtonYesOnly))
      caption->setText(translated(pYesOnlyText));
  }
  // Assigned even when null, so a show without an action cannot run the one left by an earlier
  // show.
  mActionYesOnly = std::move(pActionYesOnly);
  showTexts(pTitle, pContext);
}

}  // namespace Assets::Scripts::UUtility
