// One animated value over a duration: it reads its start value when it begins running
// (not when it is made), writes eased values and ends exactly at its target. Its target
// is held by a checked handle: a tween whose target is gone does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Material;
class Tracked;
namespace ui {
class CanvasGroup;
class Graphic;
class Text;
}  // namespace ui

class Tween {
 public:
  // Alpha of a group alpha, of an image or text colour, of a material colour.
  static Tween fadeGroup(ui::CanvasGroup& group, float to, float duration);
  static Tween fadeGraphic(ui::Graphic& graphic, float to, float duration);
  static Tween fadeMaterial(Material& material, float to, float duration);
  // Types `text` into the element, characters revealed at a steady rate (linear ease by
  // default), whole markup tags at once.
  static Tween typeText(ui::Text& element, std::string text, float duration);
  // Any value: `read` is called when the tween begins, `write` every step.
  static Tween custom(Tracked& target, std::function<float()> read,
                      std::function<void(float)> write, float to, float duration);

  Tween& setEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  float duration() const { return duration_; }
  const void* targetKey() const { return key_; }

  // Timeline use: begin() once, then step(progress 0..1).
  void begin();
  void step(float progress);
  bool targetAlive() const { return !token_.expired(); }

 private:
  Tween(Tracked& target, float duration);

  std::weak_ptr<char> token_;
  const void* key_ = nullptr;
  float duration_ = 0.0f;
  Ease ease_ = Ease::OutQuad;
  std::function<void()> onBegin_;
  std::function<void(float)> onStep_;  // eased progress
};

}  // namespace engine
