// The scene the start-up and memory benchmarks build: a canvas with 20 pictures in a grid
// and 10 texts, half of them Chinese, from the source tree's assets.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace bench {

inline constexpr const char* kAssets = ANIMAL_SWAP_SOURCE_DIR "/assets";

inline void buildStartupScene(engine::World& world) {
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& o = world.createObject("Picture" + std::to_string(i), &canvas);
    o.transform().setSize({80, 80});
    o.transform().setLocalPosition({-200.0f + 100.0f * (i % 5), 300.0f - 100.0f * (i / 5), 0});
    o.addComponent<engine::ui::Image>(world.resources().loadSprite("icon/animal-swap"));
  }
  for (int i = 0; i < 10; ++i) {
    engine::GameObject& o = world.createObject("Text" + std::to_string(i), &canvas);
    o.transform().setSize({400, 40});
    o.transform().setLocalPosition({0, -100.0f - 40.0f * i, 0});
    o.addComponent<engine::ui::Text>((i % 2 ? "Animal Swap " : "動物拼圖 ") + std::to_string(i), 24);
  }
}

}  // namespace bench
