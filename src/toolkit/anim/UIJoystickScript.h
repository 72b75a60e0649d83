// An on-screen joystick: pressing or dragging on it moves the knob image to the pointer,
// held inside a circle of `radius` around the background image's centre, and sets the
// input vector (-1 .. 1 per axis). The knob is a child of the background; releasing leaves
// knob and vector where they are.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility {

class UIJoystickScript : public engine::Behaviour, public engine::PointerHandler {
 public:
  std::int32_t radius = 50;
  engine::Handle<engine::ui::Image> ImgBg;
  engine::Handle<engine::ui::Image> ImgJoystick;

  engine::Vec3 InputVector() const { return _inputVector; }
  // 0 pointing up, -90 pointing right, +90 pointing left.
  float getAngleDegree() const;

  bool handlesPointer(engine::PointerEventType type) const override {
    return type == engine::PointerEventType::Down || type == engine::PointerEventType::Drag;
  }
  void onPointer(engine::PointerEventType type, engine::PointerEventData& data) override;

  // Moves the knob for a pointer at this screen point (also what press and drag do).
  void moveTo(engine::Vec2 pScreenPoint);

 private:
  engine::Vec3 _inputVector{};
};

}  // namespace Assets::Scripts::UUtility
