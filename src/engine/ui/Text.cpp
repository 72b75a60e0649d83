// UI text helpers.
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine::ui {

std::string Text::displayText() const { return richText_ ? RichText::strip(text_) : text_; }

}  // namespace engine::ui
