// Test helpers for toolkit fixture scenes: a world with a root canvas, objects made under a
// parent in one call, and frames stepped on the fixed 1/30 s clock.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/world/World.h"

namespace toolkit::test {

inline constexpr float kFrame = 1.0f / 30.0f;

class UiWorld {
 public:
  UiWorld() { world.screen().setSize(480, 800); }

  engine::GameObject& canvas() {
    if (!canvas_) {
      canvas_ = &world.createObject("Canvas");
      canvas_->addComponent<engine::ui::Canvas>();
    }
    return *canvas_;
  }
  engine::GameObject& add(const std::string& name, engine::GameObject* parent) {
    return world.createObject(name, parent);
  }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world.frame(dt);
  }
  // Steps whole frames until `seconds` of game time have passed (rounded to frames).
  void seconds(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::World world;

 private:
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace toolkit::test
