// Button clicks and selection.
#include "engine/ui/Button.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine::ui {

bool Button::handlesPointer(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up ||
         type == PointerEventType::Click;
}

// Selection happens on the press, so click listeners that run after the release already find this
// object selected. Up clears the held state whether or not a click follows.
void Button::onPointer(PointerEventType type, PointerEventData& /*data*/) {
  if (!interactable_) return;
  switch (type) {
    case PointerEventType::Down:
      pressed_ = true;
      world().eventSystem().setSelected(&gameObject());
      break;
    case PointerEventType::Up:
      pressed_ = false;
      break;
    case PointerEventType::Click:
      onClick_.invoke();
      break;
    default:
      break;
  }
}

}  // namespace engine::ui
