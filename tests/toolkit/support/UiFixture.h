// Test helpers for toolkit fixture scenes: a world with a root canvas, objects made under a
// parent in one call, and frames stepped on the fixed 1/30 s clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/World.h"

namespace toolkit::test {

inline constexpr float kFrame = 1.0f / 30.0f;

// Distinct pictures for animation tests, told apart by name ("F0", "F1", ...).
inline std::vector<std::shared_ptr<const engine::Sprite>> sprites(int count,
                                                                  const std::string& prefix = "F") {
  std::vector<std::shared_ptr<const engine::Sprite>> out;
  for (int i = 0; i < count; ++i) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = prefix + std::to_string(i);
    out.push_back(std::move(s));
  }
  return out;
}
inline std::string nameOf(const std::shared_ptr<const engine::Sprite>& sprite) {
  return sprite ? sprite->name : "none";
}

class UiWorld {
 public:
  // With `assets`, resources come from the source tree's assets/; without, every picture
  // is missing.
  explicit UiWorld(bool assets = false) : world(config(assets)) {
    world.screen().setSize(480, 800);
  }

  engine::GameObject& canvas() {
    if (!canvas_) {
      canvas_ = &world.createObject("Canvas");
      canvas_->addComponent<engine::ui::Canvas>();
      canvas_->addComponent<engine::ui::GraphicRaycaster>();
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
  // A press and release at a design point (top-left origin, y down), handled next frame.
  void click(float x, float y) {
    world.pushInput(engine::PointerEvent{engine::PointerPhase::Down, x, y});
    world.pushInput(engine::PointerEvent{engine::PointerPhase::Up, x, y});
    frames(1);
  }

  engine::World world;

 private:
  static engine::WorldConfig config(bool assets) {
    engine::WorldConfig c;
    c.storeFileName.clear();
    if (assets) c.assetRoots = {std::filesystem::path(ANIMAL_SWAP_SOURCE_DIR) / "assets"};
    return c;
  }

  engine::GameObject* canvas_ = nullptr;
};

}  // namespace toolkit::test
