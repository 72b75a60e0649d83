// The sandbox scene in process: the button plays its sound (clicks overlap) and shows the
// toast, which holds and then fades; the picture follows a drag.
#include "app/sandbox/SceneSandbox.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/World.h"

namespace app::sandbox {
namespace {

// Drives the scene in fixed steps of 1/30 s, so 30 frames make one second of scene time and the
// timing checks do not depend on the real clock. The fixture loads the scene and runs one frame;
// the tests then push pointer events, step, and read the outcome from scene objects and the silent
// audio device.
constexpr float kDt = 1.0f / 30.0f;

class SceneSandboxTest : public ::testing::Test {
 protected:
  SceneSandboxTest() {
    engine::WorldConfig config;
    config.assetRoots = {ANIMAL_SWAP_SOURCE_DIR "/assets"};
    config.audio = &audio;
    world = std::make_unique<engine::World>(config);
    registerSandbox(world->scenes());
    world->loadScene(kSceneName);
    world->frame(kDt);
  }
  // Runs a frame after each event, so a press and its release land in separate frames.
  void pointer(engine::PointerPhase kind, std::pair<float, float> at) {
    world->pushInput(engine::PointerEvent{kind, at.first, at.second});
    world->frame(kDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kDt);
  }
  float toastAlpha() {
    return world->find("/Canvas/PanelToast")->getComponent<engine::ui::CanvasGroup>()->alpha();
  }

  // Declared before the world, which is given its address: members are destroyed in reverse order,
  // so the device outlives the world.
  engine::SilentAudioDevice audio;
  std::unique_ptr<engine::World> world;
};

TEST_F(SceneSandboxTest, ButtonPlaysItsSoundAndShowsTheToast) {
  const auto button = engine::designCentre(*world, "/Canvas/ButtonPlay");
  ASSERT_TRUE(button);
  EXPECT_EQ(toastAlpha(), 0.0f);
  for (int i = 0; i < 2; ++i) {
    pointer(engine::PointerPhase::Down, *button);
    pointer(engine::PointerPhase::Up, *button);
  }
  ASSERT_EQ(audio.playing().size(), 2u);  // the second click did not cut the first
  EXPECT_NE(audio.playing()[0].find("sound/Click"), std::string::npos);
  EXPECT_EQ(toastAlpha(), 1.0f);
  frames(45);  // 1.5 s: still held
  EXPECT_EQ(toastAlpha(), 1.0f);
  // 75 frames, or 2.5 s, after the last release.
  frames(30);  // into the fade
  EXPECT_GT(toastAlpha(), 0.0f);
  EXPECT_LT(toastAlpha(), 1.0f);
  // 105 frames, or 3.5 s, after the last release the fade must be over.
  frames(30);
  EXPECT_EQ(toastAlpha(), 0.0f);
}

TEST_F(SceneSandboxTest, PictureFollowsADrag) {
  const auto start = *engine::designCentre(*world, "/Canvas/ImagePicture");
  pointer(engine::PointerPhase::Down, start);
  // The fifth move is offset by -100, +150, exactly where the release follows, so the release
  // itself adds no distance.
  for (int i = 1; i <= 5; ++i)
    pointer(engine::PointerPhase::Move, {start.first - 20.0f * static_cast<float>(i),
                                         start.second + 30.0f * static_cast<float>(i)});
  pointer(engine::PointerPhase::Up, {start.first - 100.0f, start.second + 150.0f});
  const auto end = *engine::designCentre(*world, "/Canvas/ImagePicture");
  EXPECT_NEAR(end.first, start.first - 100.0f, 1.0f);
  EXPECT_NEAR(end.second, start.second + 150.0f, 1.0f);
}

}  // namespace
}  // namespace app::sandbox
