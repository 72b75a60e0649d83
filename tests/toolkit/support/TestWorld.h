// Test helper: an engine world over a fresh data folder of its own (removed after the test;
// one per test, as its folder is named after the test),
// with a fixed device identifier, that can be closed and opened again on the same folder to
// see what a later run of the game would read.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/World.h"
#include "library/TempFolder.h"

namespace toolkit_test {

inline constexpr const char* kDeviceId = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";

class TestWorld {
 public:
  // Asset roots are folders below the test's own folder, each preceded by pRootPrefix
  // ("file://" makes them URLs).
  explicit TestWorld(const std::vector<std::string>& pRelativeRoots = {},
                     const std::string& pRootPrefix = "") {
    for (const std::string& root : pRelativeRoots) {
      std::filesystem::create_directories(mFolder.path(root));
      mAssetRoots.emplace_back(pRootPrefix + mFolder.path(root));
    }
    setDeviceId(kDeviceId);
    open();
  }

  engine::World& world() { return *mWorld; }
  std::filesystem::path dataFolder() const { return mFolder.path("data"); }
  std::string path(const std::string& pRelative) const { return mFolder.path(pRelative); }

  // Closes the world (its store flushes what is pending) and opens a new one on the same
  // folder: a second run of the game.
  void reopen() {
    mWorld.reset();
    open();
  }
  // Takes effect at the next reopen: the data folder then belongs to a device with that
  // identifier (its file and the store's copy of it).
  void setDeviceId(const std::string& pId) {
    std::filesystem::create_directories(dataFolder());
    std::ofstream(dataFolder() / engine::Platform::kDeviceIdFile) << pId << "\n";
    if (mWorld) mWorld->store().keepFact(engine::World::kDeviceIdentifierFact, pId);
  }

 private:
  void open() {
    engine::WorldConfig config;
    config.dataFolder = dataFolder();
    config.assetRoots = mAssetRoots;
    mWorld = std::make_unique<engine::World>(config);
  }

  TempFolder mFolder;
  std::vector<std::filesystem::path> mAssetRoots;
  std::unique_ptr<engine::World> mWorld;
};

}  // namespace toolkit_test
