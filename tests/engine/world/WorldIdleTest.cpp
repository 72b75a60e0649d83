// How long the world may go without a frame: never while something moves or waits for a
// frame, until the next timer (in real seconds, capped so that no wait is clamped away), and
// for ever when only input can change what is drawn.
#include <gtest/gtest.h>

#include <limits>

#include "engine/support/Probe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using test::kFrame;
constexpr double kForever = std::numeric_limits<double>::infinity();

class WorldIdleTest : public ::testing::Test {
 protected:
  WorldIdleTest() {
    GameObject& canvas = test::makeCanvas(world);
    box = &test::makeBox(canvas, "Box", 240, 400, 100, 100);
    image = &box->addComponent<ui::Image>();
    probe = &box->addComponent<test::Probe>(journal);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  std::vector<std::string> journal;  // outlives the world, whose teardown writes to it
  World world;
  GameObject* box;
  ui::Image* image;
  test::Probe* probe;
};

TEST_F(WorldIdleTest, AStillSceneWaitsForInputOnceItsFrameIsDrawn) {
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), 0.0) << "the first frame differs from the empty one before";
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), kForever);
  world.pushInput(PointerEvent{PointerPhase::Move, 10, 10, 0});
  EXPECT_EQ(world.idleSeconds(), 0.0) << "queued input";
  world.frame(kFrame);
  world.loadScene("Nowhere");  // unknown: refused, nothing pending
  EXPECT_EQ(world.idleSeconds(), kForever);
}

TEST_F(WorldIdleTest, MovingThingsKeepItAwakeAndItSleepsWhenTheyStop) {
  frames(2);
  // a change from update on every frame
  int moves = 0;
  probe->onUpdate = [&](test::Probe&) {
    if (moves < 3) box->transform().setLocalPosition({240.0f + static_cast<float>(++moves), 400, 0});
  };
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), 0.0) << "the drawn frame changed";
  frames(3);
  EXPECT_EQ(world.idleSeconds(), kForever) << "it stopped moving";
  // a tween, awake while it plays, asleep once paused or done
  auto fade = world.tweens().play(Tween::fadeGraphic(*image, 0.0f, 0.5f));
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), 0.0);
  fade->pause();
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), kForever) << "a paused tween moves nothing";
  fade->play();
  frames(20);
  EXPECT_EQ(world.idleSeconds(), kForever) << "the fade is done";
}

TEST_F(WorldIdleTest, TimersSetTheWaitInRealSeconds) {
  frames(2);
  world.time().setMaximumDeltaTime(10.0f);
  probe->delayRun(2.0f, [] {});
  EXPECT_NEAR(world.idleSeconds(), 2.0, 1e-6);
  world.time().setTimeScale(0.5f);
  EXPECT_NEAR(world.idleSeconds(), 4.0, 1e-6) << "half speed: twice the real time";
  world.time().setTimeScale(0.0f);
  EXPECT_EQ(world.idleSeconds(), kForever) << "a stopped clock fires no timer";
  world.time().setTimeScale(1.0f);
  world.time().setMaximumDeltaTime(1.0f / 3.0f);
  EXPECT_NEAR(world.idleSeconds(), 1.0 / 3.0, 1e-6) << "a longer wait would be clamped away";
  // a behaviour animating on its own clock asks for its frame, for one frame's wait
  probe->onUpdate = [](test::Probe& p) { p.world().wakeWithin(0.1); };
  world.frame(kFrame);
  EXPECT_NEAR(world.idleSeconds(), 0.1, 1e-6);
  probe->onUpdate = nullptr;
  world.frame(kFrame);
  EXPECT_NEAR(world.idleSeconds(), 1.0 / 3.0, 1e-6);
}

TEST_F(WorldIdleTest, ACoroutineWaitingForTheNextFrameOrAWokenObjectKeepsItAwake) {
  frames(2);
  probe->startCoroutine([]() -> Coroutine {
    co_await NextFrame{};
    co_await NextFrame{};
  }());
  EXPECT_EQ(world.idleSeconds(), 0.0);
  frames(3);
  EXPECT_EQ(world.idleSeconds(), kForever) << "the coroutine ended";
  probe->onUpdate = [&](test::Probe&) {
    probe->onUpdate = nullptr;
    box->addComponent<test::Probe>(journal);  // starts in the next frame
  };
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), 0.0);
  world.frame(kFrame);
  EXPECT_EQ(world.idleSeconds(), kForever);
}

}  // namespace
}  // namespace engine
