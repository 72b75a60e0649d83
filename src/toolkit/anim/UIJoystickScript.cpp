// The joystick's pointer handling.
#include "toolkit/anim/UIJoystickScript.h"

#include <cmath>

namespace Assets::Scripts::UUtility {

namespace {
constexpr float kZeroLength = 0.00001f;
}

float UIJoystickScript::getAngleDegree() const {
  // Passing x before y measures the angle from the up axis, and the negation makes right negative:
  // a vector of (1, 0) gives 90, returned as -90.
  return std::atan2(_inputVector.x, _inputVector.y) * -engine::kRadToDeg;
}

void UIJoystickScript::onPointer(engine::PointerEventType /*type*/,
                                 engine::PointerEventData& data) {
  moveTo(data.position);
}

void UIJoystickScript::moveTo(engine::Vec2 pScreenPoint) {
  // The radius is a divisor below, so it must be positive.
  if (!ImgBg || !ImgJoystick || radius <= 0) return;
  const engine::Affine2 toLocal = ImgBg->transform().worldMatrix().inverse();
  engine::Vec2 p = toLocal.apply(pScreenPoint);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const auto r = static_cast<float>(radius);
  const float length = p.length();
  // With r = 50, a pointer at (60, 80) has length 100 and is halved to (30, 40), which gives the
  // input vector (0.6, 0.8).
  if (length > r) p = length < kZeroLength ? engine::Vec2{} : p * (r / length);
  ImgJoystick->transform().setLocalPosition({p.x, p.y, 0.0f});
  _inputVector = {p.x / r, p.y / r, 0.0f};
}

}  // namespace Assets::Scripts::UUtility
