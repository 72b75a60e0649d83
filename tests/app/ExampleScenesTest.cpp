// Every toolkit example scene opens, runs a few seconds and takes a press on each of its
// buttons without an error or a crash, with the real assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/examples/ExampleScenes.h"
#include "engine/log/Log.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/world/World.h"

namespace {

// Walks a scene's object tree depth first and clicks the active buttons at their centres, while
// the test around it counts the errors logged. A press and its release are followed by one frame,
// so a click has taken effect before the next object is looked at. The child count is read again
// on each turn, because a click may change the tree.
void pressEveryButton(engine::World& world, engine::GameObject& object) {
  if (object.getComponent<engine::ui::Button>() && object.activeInHierarchy()) {
    if (const auto centre = engine::designCentre(world, object.path())) {
      world.pushInput(
          engine::PointerEvent{engine::PointerPhase::Down, centre->first, centre->second});
      world.pushInput(
          engine::PointerEvent{engine::PointerPhase::Up, centre->first, centre->second});
      world.frame(1.0f / 30.0f);
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) pressEveryButton(world, *object.child(i));
}

TEST(ExampleScenes, EachRunsCleanly) {
  for (const char* name : {"ExampleToast", "ExampleDialog", "ExampleLookup", "ExampleToggle",
                           "ExampleFlipBook", "ExampleLifetime", "ExampleAdapters"}) {
    engine::WorldConfig config;
    config.storeFileName.clear();
    config.assetRoots = {std::filesystem::path(ANIMAL_SWAP_SOURCE_DIR) / "assets"};
    engine::World world(config);
    app::examples::registerExamples(world);
    // Starts capturing before the scene loads, so errors from loading count as well as those from
    // running and clicking.
    engine::LogCapture log;
    world.loadScene(name);
    // 60 frames of 1/30 second let the scene run for two seconds before the first click; the same
    // span afterwards gives delayed effects time to fail.
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 30.0f);
    ASSERT_NE(world.find("/Canvas"), nullptr) << name;
    pressEveryButton(world, *world.find("/Canvas"));
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 30.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << name;
  }
}

}  // namespace
