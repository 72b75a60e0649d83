// A dialog with a title, a body text and two buttons, "yes" and "no": showing it fills the
// texts and captions and remembers both actions; a press hides it, then runs its action.
#pragma once

#include "library/core/CDelegates.h"
#include "toolkit/panel/PanelDialogBase.h"

namespace Assets::Scripts::UUtility {

class PanelYesNoScript : public PanelDialogBase {
 public:
  static constexpr const char* kButtonYesName = "ButtonYes";
  static constexpr const char* kButtonNoName = "ButtonNo";
  static constexpr const char* kDefaultYesText = "是";
  static constexpr const char* kDefaultNoText = "否";

  void show(const std::string& pTitle, const std::string& pContext, const std::string& pYesText,
            const std::string& pNoText, CUtility::DelegateVoid pActionYes,
            CUtility::DelegateVoid pActionNo);
  void show(const std::string& pTitle, const std::string& pContext,
            CUtility::DelegateVoid pActionYes, CUtility::DelegateVoid pActionNo) {
    show(pTitle, pContext, kDefaultYesText, kDefaultNoText, std::move(pActionYes),
         std::move(pActionNo));
  }
  // Bound to the buttons' presses in the scene.
  void onClickYes() { press(mActionYes); }
  void onClickNo() { press(mActionNo); }

 protected:
  void awake() override;

 private:
  engine::Handle<engine::GameObject> mGameButtonYes;
  engine::Handle<engine::GameObject> mGameButtonNo;
  CUtility::DelegateVoid mActionYes;
  CUtility::DelegateVoid mActionNo;
};

}  // namespace Assets::Scripts::UUtility
