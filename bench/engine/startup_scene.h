// What the start-up and memory benchmarks build: the headless backend and a world with its
// fonts, and a scene of a canvas with 20 pictures in a grid and 10 texts, half of them
// Chinese, from the source tree's assets.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/FontSet.h"
#include "engine/backend/HeadlessBackend.h"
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
    o.addComponent<engine::ui::Text>((i % 2 ? "Animal Swap " : "動物拼圖 ") + std::to_string(i),
                                     24);
  }
}

inline engine::WorldConfig benchWorldConfig(engine::AudioDevice& audio) {
  engine::WorldConfig config;
  config.dataFolder = std::filesystem::temp_directory_path() / "animal-swap-bench";
  config.storeFileName.clear();  // preferences in memory
  config.assetRoots = {kAssets};
  config.audio = &audio;
  return config;
}

// Everything a headless run has before its first frame; members are made in this order.
struct HeadlessWorld {
  std::shared_ptr<engine::FontSet> fonts =
      std::make_shared<engine::FontSet>(engine::defaultFontPaths({kAssets}));
  engine::HeadlessBackend backend{fonts, std::make_unique<engine::SilentAudioDevice>()};
  engine::World world{benchWorldConfig(backend.audio())};
};

}  // namespace bench
