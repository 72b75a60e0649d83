// Benchmark helper: the game's scenes in a world over a data folder of its own, the
// catalogue packaged from the build's generated assets, the sound to the given device.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/world/World.h"
#include "game/scene/GameScenes.h"

namespace bench_nav {

namespace fs = std::filesystem;

inline const fs::path kSourceAssets = fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets";
inline const fs::path kBuildAssets = fs::path(ANIMAL_SWAP_BINARY_DIR) / "assets";

struct DataFolder {
  DataFolder()
      : path(fs::temp_directory_path() / ("animal-swap-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~DataFolder() { fs::remove_all(path); }
  fs::path path;
};

inline std::unique_ptr<engine::World> makeWorld(const fs::path& pData,
                                                engine::AudioDevice& pAudio) {
  engine::WorldConfig config;
  config.dataFolder = pData;
  config.assetRoots = {kSourceAssets, kBuildAssets};
  config.audio = &pAudio;
  auto world = std::make_unique<engine::World>(config);
  Assets::Scripts::AView::registerGameScenes(*world, {false});
  return world;
}

}  // namespace bench_nav
