// Shortcuts to the elements of common controls: a button's caption (the text element on
// its direct child "Text"), the button or text element on an object.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

class UControlUtil {
 public:
  static constexpr const char* kButtonTextName = "Text";

  static engine::ui::Text* getButtonText(const engine::GameObject* pGameButton) {
    return UGetChildUtil::getChildComponent<engine::ui::Text>(pGameButton, kButtonTextName);
  }
  static engine::ui::Text* getButtonText(const engine::ui::Button* pButton) {
    return pButton ? getButtonText(&pButton->gameObject()) : nullptr;
  }
  static engine::ui::Button* getButton(const engine::GameObject* pGameButton) {
    return UGetChildUtil::getComponent<engine::ui::Button>(pGameButton);
  }
  static engine::ui::Text* getText(const engine::GameObject* pGameObject) {
    return UGetChildUtil::getComponent<engine::ui::Text>(pGameObject);
  }
};

}  // namespace Assets::Scripts::UUtility
