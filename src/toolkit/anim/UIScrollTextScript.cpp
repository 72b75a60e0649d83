// The scrolling text box's lookups and its text.
#include "toolkit/anim/UIScrollTextScript.h"

#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

void UIScrollTextScript::awake() {
  mGameScrollRect = UGetChildUtil::getChildGameObject(&gameObject(), kScrollRectName);
  // The scroll area must be found first, because the text is looked up beneath it.
  mText = UGetChildUtil::getChildComponent<engine::ui::Text>(mGameScrollRect.get(), kTextName);
}

void UIScrollTextScript::logSize() const {
  if (mText) ULog::d(mText->transform().size());
}

void UIScrollTextScript::setTextAndResize(const std::string& pLines) {
  if (!mText) return;
  mText->setText(pLines);
  // The size is read after the new text is set; without a text component nothing is logged.
  logSize();
}

void UIScrollTextScript::testResize() {
  std::string lines;
  // All lines are joined first, so the text is set and its size logged once, not twenty times.
  for (int i = 0; i < kTestLineCount; ++i) lines += "Line" + std::to_string(i) + "\r\n";
  setTextAndResize(lines);
}

}  // namespace Assets::Scripts::UUtility
