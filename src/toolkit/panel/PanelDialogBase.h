// What the two dialog panels share: the layout they find when created ("GroupBack" →
// "ImageFrame" → "TextTitle", "TextHint" and the buttons, each button's caption on its
// child "Text"), showing and hiding, and a press that hides first and then runs its action.
// Every text a dialog shows is put in the player's language when a translator runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility {

class PanelDialogBase : public engine::Behaviour {
 public:
  static constexpr const char* kGroupBackName = "GroupBack";
  static constexpr const char* kImageFrameName = "ImageFrame";
  static constexpr const char* kTextTitleName = "TextTitle";
  static constexpr const char* kTextHintName = "TextHint";

  // "GroupBack" inactive.
  void hide();
  bool isShown() const;

 protected:
  void awake() override;

  engine::GameObject* frameChild(std::string_view pName) const;
  static engine::ui::Text* textOf(const engine::Handle<engine::GameObject>& pGameObject);
  static engine::ui::Text* captionOf(const engine::Handle<engine::GameObject>& pGameButton);
  // The text in the player's language when a translator runs (line by line), else as given;
  // texts that are no key of the table (a player's own level) stay as they are.
  static std::string translated(const std::string& pText);
  // Fills title and body and activates "GroupBack".
  void showTexts(const std::string& pTitle, const std::string& pContext);
  void press(const std::function<void()>& pAction);

  engine::Handle<engine::GameObject> mGameGroupBack;
  engine::Handle<engine::GameObject> mGameImageFrame;
  engine::Handle<engine::GameObject> mGameTextTitle;
  engine::Handle<engine::GameObject> mGameTextHint;
};

}  // namespace Assets::Scripts::UUtility
