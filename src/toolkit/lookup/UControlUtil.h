// Shortcuts to the elements of common controls: a button's caption (the text element on
// its direct child "Text"), the button or text element on an object, and choosing a
// drop-down option by its caption.
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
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
  // Selects, in option order, every option whose caption equals pText, each selection
  // notifying the list's listeners: with equal captions the last one stays selected.
  static void selectDropdownByText(engine::ui::Dropdown* pDropdown, std::string_view pText) {
    if (!pDropdown) return;
    const std::vector<std::string> options = pDropdown->options();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i] == pText) pDropdown->setValue(static_cast<int>(i));
    }
  }
};

}  // namespace Assets::Scripts::UUtility
