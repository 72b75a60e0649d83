// The two-button dialog: captions, texts and both actions replaced on every show.
#include "toolkit/panel/PanelYesNoScript.h"

namespace Assets::Scripts::UUtility {

// Finds the two buttons once in awake(), then lets show() fill their captions and store their
// actions before showTexts() gets the title and body. The stored actions are what the click
// handlers pass to press().
void PanelYesNoScript::awake() {
  PanelDialogBase::awake();
  mGameButtonYes = frameChild(kButtonYesName);
  mGameButtonNo = frameChild(kButtonNoName);
}

void PanelYesNoScript::show(const std::string& pTitle, const std::string& pContext,
                            const std::string& pYesText, const std::string& pNoText,
                            CUtility::DelegateVoid pActionYes, CUtility::DelegateVoid pActionNo) {
  // A button without a caption text is skipped and the rest of show() still runs.
  if (engine::ui::Text* yes = captionOf(mGameButtonYes)) yes->setText(translated(pYesText));
  if (engine::ui::Text* no = captionOf(mGameButtonNo)) no->setText(translated(pNoText));
  mActionYes = std::move(pActionYes);
  mActionNo = std::move(pActionNo);
  showTexts(pTitle, pContext);
}

}  // namespace Assets::Scripts::UUtility
