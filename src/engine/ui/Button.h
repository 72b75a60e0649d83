// A button: a press followed by a release over it runs its click listeners. Pressing it
// makes its object the selected one (EventSystem::selected), which is how shared handlers
// tell buttons apart by name. While held, its own image is drawn darker.
#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Button : public Component, public PointerHandler {
 public:
  Signal<>& onClick() { return onClick_; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool isPressed() const { return pressed_; }

  bool handlesPointer(PointerEventType type) const override;
  void onPointer(PointerEventType type, PointerEventData& data) override;

 protected:
  void onDisable() override { pressed_ = false; }

 private:
  Signal<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
