// A text box inside a scroll area: its child "ScrollRect" and that one's child "Text".
// Setting the lines logs the text rectangle's size; sizing it to the text is the scene
// layout's part.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility {

class UIScrollTextScript : public engine::Behaviour {
 public:
  static constexpr const char* kScrollRectName = "ScrollRect";
  static constexpr const char* kTextName = "Text";
  static constexpr int kTestLineCount = 20;

  void setTextAndResize(const std::string& pLines);
  // Fills the box with "Line0" to "Line19", each ended by "\r\n".
  void testResize();

 protected:
  void awake() override;
  void start() override { logSize(); }

 private:
  void logSize() const;

  engine::Handle<engine::GameObject> mGameScrollRect;
  engine::Handle<engine::ui::Text> mText;
};

}  // namespace Assets::Scripts::UUtility
