// A dialog with a title, a body text and one button: every show fills the texts (font
// sizes of -1 or 0 and an empty caption keep what is there) and remembers the action; a
// press hides it, then runs the action.
#pragma once

#include <cstdint>

#include "library/core/CDelegates.h"
#include "toolkit/panel/PanelDialogBase.h"

namespace Assets::Scripts::UUtility {

class PanelYesOnlyScript : public PanelDialogBase {
 public:
  static constexpr const char* kButtonYesOnlyName = "ButtonYesOnly";

  void show(std::int32_t pTitleFontSize, std::int32_t pContextFontSize, const std::string& pTitle,
            const std::string& pContext, const std::string& pYesOnlyText,
            CUtility::DelegateVoid pActionYesOnly);
  void show(const std::string& pTitle, const std::string& pContext) {
    show(0, 0, pTitle, pContext, "", nullptr);
  }
  void show(const std::string& pTitle, const std::string& pContext,
            CUtility::DelegateVoid pActionYesOnly) {
    show(0, 0, pTitle, pContext, "", std::move(pActionYesOnly));
  }
  void show(const std::string& pTitle, const std::string& pContext, const std::string& pYesOnlyText,
            CUtility::DelegateVoid pActionYesOnly) {
    show(0, 0, pTitle, pContext, pYesOnlyText, std::move(pActionYesOnly));
  }
  void show(std::int32_t pTitleFontSize, std::int32_t pContextFontSize, const std::string& pTitle,
            const std::string& pContext, CUtility::DelegateVoid pActionYesOnly) {
    show(pTitleFontSize, pContextFontSize, pTitle, pContext, "", std::move(pActionYesOnly));
  }
  // Bound to the button's press in the scene.
  void onClickYesOnly() { press(mActionYesOnly); }

 protected:
  void awake() override;

 private:
  static bool isSizeGiven(std::int32_t pFontSize) { return pFontSize != -1 && pFontSize != 0; }

  engine::Handle<engine::GameObject> mGameButtonYesOnly;
  engine::Handle<engine::ui::Text> mTextTitle;
  engine::Handle<engine::ui::Text> mTextHint;
  CUtility::DelegateVoid mActionYesOnly;
};

}  // namespace Assets::Scripts::UUtility
