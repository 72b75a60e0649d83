// The drop-down list and its option list.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine::ui {

// Keeps the selected index and the caption in step with the options, and builds the open list from
// ordinary child objects when it is needed. A click toggles show() and hide(); an item's button
// calls hide() and then setValue(), which clamps, refreshes the caption and notifies. The list_
// handle is what tells open from closed, so hide() clears it at once.
void Dropdown::awake() {
  if (!caption_) {
    if (GameObject* label = gameObject().findChild("Label"))
      caption_ = Handle<Text>(label->getComponent<Text>());
  }
  refreshCaption();
}

void Dropdown::setOptions(std::vector<std::string> options) {
  if (options != options_) Text::noteChange();
  options_ = std::move(options);
  // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
  // With three options an old value of 5 becomes 2.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  refreshCaption();
}

void Dropdown::setValueWithoutNotify(int index) {
  if (options_.empty()) return;
  value_ = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  refreshCaption();
}

void Dropdown::setValue(int index) {
  // Without options no index is valid, so listeners are not called. Otherwise they are called even
  // when the index stays the same.
  if (options_.empty()) return;
  setValueWithoutNotify(index);
  onValueChanged_.invoke(value_);
}

void Dropdown::setCaptionText(Text* text) {
  caption_ = Handle<Text>(text);
  refreshCaption();
}

void Dropdown::refreshCaption() {
  if (Text* t = caption_.get()) {
    t->setText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_]
                                                                         : std::string());
  }
}

bool Dropdown::isOpen() const { return list_ && !list_->isDestroyPending(); }

void Dropdown::show() {
  if (isOpen() || options_.empty()) return;
  const Vec2 size = transform().size();
  GameObject& list = gameObject().addChild(kListName);
  list_ = Handle<GameObject>(&list);
  const float height = itemHeight_ * static_cast<float>(options_.size());
  list.transform().setSize({size.x, height});
  // Puts the list's top edge on the dropdown's bottom edge: at height 40 with three rows of 40,
  // the centre is -20 - 60 = -80.
  list.transform().setLocalPosition({0.0f, -size.y * 0.5f - height * 0.5f, 0.0f});
  list.addComponent<Image>().setColor({0.95f, 0.95f, 0.95f, 1.0f});
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = list.addChild("Item " + std::to_string(i) + ": " + options_[i]);
    item.transform().setSize({size.x, itemHeight_});
    // Rows run downward from the list's top: for three rows of 40 the centres are 40, 0 and -40.
    item.transform().setLocalPosition(
        {0.0f, height * 0.5f - itemHeight_ * (static_cast<float>(i) + 0.5f), 0.0f});
    item.addComponent<Image>().setColor(static_cast<int>(i) == value_
                                            ? Color{0.8f, 0.88f, 1.0f, 1.0f}
                                            : Color{1.0f, 1.0f, 1.0f, 1.0f});
    const int index = static_cast<int>(i);
    // The button holds a handle, not a bare pointer, so a click after the dropdown is gone does
    // nothing.
    Handle<Dropdown> self(this);
    item.addComponent<Button>().onClick().add([self, index] {
      if (Dropdown* d = self.get()) {
        // Closing comes first, so listeners called by setValue() already see isOpen() as false.
        d->hide();
        d->setValue(index);
      }
    });
    GameObject& label = item.addChild("Item Label");
    label.transform().setSize({size.x - 16.0f, itemHeight_});
    auto& text = label.addComponent<Text>(options_[i], 20);
    text.setAlignment(TextAlign::MiddleLeft);
    text.setColor({0.1f, 0.1f, 0.1f, 1.0f});
  }
}

void Dropdown::hide() {
  if (GameObject* list = list_.get()) list->destroy();
  list_.reset();
}

void Dropdown::onPointer(PointerEventType type, PointerEventData& /*data*/) {
  if (type != PointerEventType::Click) return;
  world().eventSystem().setSelected(&gameObject());
  if (isOpen()) {
    hide();
  } else {
    show();
  }
}

}  // namespace engine::ui
