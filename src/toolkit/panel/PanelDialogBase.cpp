// Fetching the dialog layout; showing, hiding and pressing.
#include "toolkit/panel/PanelDialogBase.h"

#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/lookup/UControlUtil.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

// Looks up the layout from the outside in, since each search starts from the handle filled before
// it; a missing layer leaves everything below it null. The later methods therefore test each
// handle or text before use, and a dialog lacking some parts still shows the rest. Showing and
// hiding only switch the group object, which this behaviour's own object contains.
void PanelDialogBase::awake() {
  mGameGroupBack = UGetChildUtil::getChildGameObject(&gameObject(), kGroupBackName);
  mGameImageFrame = UGetChildUtil::getChildGameObject(mGameGroupBack.get(), kImageFrameName);
  mGameTextTitle = frameChild(kTextTitleName);
  mGameTextHint = frameChild(kTextHintName);
}

engine::GameObject* PanelDialogBase::frameChild(std::string_view pName) const {
  return UGetChildUtil::getChildGameObject(mGameImageFrame.get(), pName);
}

engine::ui::Text* PanelDialogBase::textOf(const engine::Handle<engine::GameObject>& pGameObject) {
  return UControlUtil::getText(pGameObject.get());
}

engine::ui::Text* PanelDialogBase::captionOf(
    const engine::Handle<engine::GameObject>& pGameButton) {
  return UControlUtil::getButtonText(pGameButton.get());
}

std::string PanelDialogBase::translated(const std::string& pText) {
  const S_LanguageScript* translator = S_LanguageScript::getInstance();
  return translator ? translator->getTransferLines(pText) : pText;
}

void PanelDialogBase::showTexts(const std::string& pTitle, const std::string& pContext) {
  if (engine::ui::Text* title = textOf(mGameTextTitle)) title->setText(translated(pTitle));
  if (engine::ui::Text* hint = textOf(mGameTextHint)) hint->setText(translated(pContext));
  // Activated after the texts are set, so the dialog does not appear with its previous wording.
  if (mGameGroupBack) mGameGroupBack->setActive(true);
}

void PanelDialogBase::hide() {
  if (mGameGroupBack) mGameGroupBack->setActive(false);
}

bool PanelDialogBase::isShown() const { return mGameGroupBack && mGameGroupBack->activeSelf(); }

void PanelDialogBase::press(const std::function<void()>& pAction) {
  // Hiding comes before the action because the action may open this dialog again, and hiding
  // afterwards would close it.
  hide();
  if (pAction) {
    // pAction is a reference; if the action replaces the function it refers to, this copy keeps
    // the running one alive until it returns.
    const std::function<void()> action = pAction;  // the action may show the dialog again
    action();
  }
}

}  // namespace Assets::Scripts::UUtility
