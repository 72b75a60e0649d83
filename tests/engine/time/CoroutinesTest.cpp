// Coroutines and delayed actions on the fixed 1/30 s frame: when they resume, and that they
// die with their behaviour (destroyed or deactivated) without running.
#include "engine/time/Coroutines.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Schedules delayed actions and hand-written coroutines on a probe in a real World, then counts
// whole frames until they take effect. The constructor creates the probe and spends one frame on
// it, so each test begins with the behaviour started and the frame counter at 1. Tests pass a
// local flag by reference to both the scheduled lambda and framesUntil, which runs the world until
// the flag turns. Cancellation is proved by running past the time at which the action was due.
class CoroutinesTest : public ::testing::Test {
 protected:
  CoroutinesTest() : probe(world.createObject("Owner").addComponent<test::Probe>(journal)) {
    world.frame(test::kFrame);  // started
  }
  // Frames until `done` turns true (at most `limit`).
  int framesUntil(const bool& done, int limit = 400) {
    // `done` is a reference, so each pass sees what the frame just wrote. The count is 1 for the
    // first frame after the call; -1 means the limit passed first.
    for (int n = 1; n <= limit; ++n) {
      world.frame(test::kFrame);
      if (done) return n;
    }
    return -1;
  }
  // Declared before the world and so destroyed after it: the probe may still note its last
  // lifecycle calls during teardown.
  Journal journal;
  World world;
  test::Probe& probe;
};

TEST_F(CoroutinesTest, DelayedActionRunsOnTheFrameItsTimeIsReached) {
  struct Case {
    float seconds;
    int frames;
  };
  // Frames are the seconds times 30, rounded up: 0.05 s is 1.5 frames and so takes 2. A zero delay
  // still costs one frame.
  for (Case c :
       {Case{2.0f, 60}, Case{0.2f, 6}, Case{0.0f, 1}, Case{1.0f / 30.0f, 1}, Case{0.05f, 2}}) {
    bool ran = false;
    probe.delayRun(c.seconds, [&] { ran = true; });
    EXPECT_FALSE(ran) << "never within the call";
    EXPECT_EQ(framesUntil(ran), c.frames) << c.seconds << " s";
  }
}

TEST_F(CoroutinesTest, WaitsFollowScaledTime) {
  bool ran = false;
  // At half speed a frame advances scaled time by 1/60 s, so 1 s needs 60 frames instead of 30.
  world.time().setTimeScale(0.5f);
  probe.delayRun(1.0f, [&] { ran = true; });
  EXPECT_EQ(framesUntil(ran), 60);
}

TEST_F(CoroutinesTest, DestroyOrDeactivationCancelsAndReactivationDoesNotRevive) {
  bool ran = false;
  probe.delayRun(0.1f, [&] { ran = true; });
  probe.gameObject().setActive(false);
  probe.gameObject().setActive(true);
  // No frame has run since the deactivation, so the action must be dropped at once, not at its
  // next resume.
  EXPECT_EQ(world.coroutines().runningCount(probe), 0u);
  EXPECT_EQ(framesUntil(ran, 30), -1);

  probe.delayRun(0.1f, [&] { ran = true; });
  probe.gameObject().destroy();
  EXPECT_EQ(framesUntil(ran, 30), -1);
}

TEST_F(CoroutinesTest, StepsAcrossFramesAndEndOfFrame) {
  Journal steps;
  // The lambda stays in a named local because a coroutine reaches its captures through the closure
  // object, which must still exist at every resume.
  auto script = [&]() -> Coroutine {
    steps.push_back("begin " + std::to_string(world.time().frameCount()));
    co_await NextFrame{};
    steps.push_back("next " + std::to_string(world.time().frameCount()));
    co_await EndOfFrame{};
    steps.push_back("end " + std::to_string(world.time().frameCount()));
    co_await WaitForSeconds{0.1f};
    steps.push_back("later " + std::to_string(world.time().frameCount()));
  };
  probe.startCoroutine(script());
  for (int i = 0; i < 6; ++i) world.frame(test::kFrame);
  // The body runs inside startCoroutine up to its first wait, hence "begin 1". EndOfFrame resumes
  // within the same frame 2, and 0.1 s is three frames more, giving 5.
  EXPECT_EQ(steps, (Journal{"begin 1", "next 2", "end 2", "later 5"}));
}

TEST_F(CoroutinesTest, StopByIdAndAnExceptionIsLoggedNotFatal) {
  bool ran = false;
  const auto id = probe.delayRun(0.1f, [&] { ran = true; });
  probe.stopCoroutine(id);
  EXPECT_EQ(framesUntil(ran, 10), -1);
  LogCapture log;
  probe.delayRun(0.0f, [] { throw std::runtime_error("bad step"); });
  // The frame returns normally although the action throws, so the exception has to be caught
  // inside the world.
  world.frame(test::kFrame);
  EXPECT_TRUE(log.contains(LogLevel::Error, "bad step"));
}

TEST_F(CoroutinesTest, ACoroutineMayDeactivateItsOwnObject) {
  bool after = false;
  auto selfStop = [&]() -> Coroutine {
    co_await NextFrame{};
    // The coroutine is cancelled while its own body is executing; it must still reach the next
    // wait intact, and is not resumed from there.
    probe.gameObject().setActive(false);
    co_await NextFrame{};
    after = true;
  };
  probe.startCoroutine(selfStop());
  EXPECT_EQ(framesUntil(after, 5), -1);
  EXPECT_FALSE(probe.gameObject().activeSelf());
}

}  // namespace
}  // namespace engine
