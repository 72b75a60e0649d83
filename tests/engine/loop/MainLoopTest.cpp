// The main loop with a fake backend and game: fixed frame time, the ways it stops, script
// results, and pacing that sleeps instead of spinning.
#include "engine/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <limits>
#include <thread>

namespace engine {
namespace {

// Takes the place of window, input and screen: a test queues events in pending, and reads
// afterwards how many frames were drawn and which waits the loop asked for.
class FakeBackend : public Backend {
 public:
  bool open(const WindowConfig&) override { return true; }
  void pollEvents(std::vector<InputEvent>& out) override {
    if (pending.empty()) return;
    out.insert(out.end(), pending.begin(), pending.end());
    // Cleared after the hand-over, so a queued event reaches the loop once and not at each poll.
    pending.clear();
  }
  void render(const DrawList&) override { ++rendered; }
  bool saveFrame(const std::string&) override { return true; }
  // None of these tests plays sound; a request for the device ends the run at once.
  AudioDevice& audio() override { std::abort(); }
  // Nothing arrives: a finite wait passes in full, an endless one at once.
  void waitForEvents(double seconds) override {
    waits.push_back(seconds);
    // An infinite time cannot be turned into a clock duration, so it is recorded and then returns
    // without sleeping; otherwise the test of an endless idle could not finish.
    if (std::isfinite(seconds)) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

  std::vector<InputEvent> pending;
  std::vector<double> waits;
  int rendered = 0;
};

// Plays two parts: the client that MainLoop drives and the host that a script acts on. Tests set
// quit, fps and idle to steer the loop, and use onFrame to make something happen in the middle of
// a run.
class FakeGame : public LoopClient, public ScriptHost {
 public:
  void pushInput(const InputEvent& e) override { inputs.push_back(e); }
  const DrawList& frame(double dt) override {
    dts.push_back(dt);
    // The time is stored first, so n counts from 1 and whatever the callback does happens inside
    // frame n.
    if (onFrame) onFrame(static_cast<int>(dts.size()));
    return list;
  }
  bool quitRequested() const override { return quit; }
  int targetFrameRate() const override { return fps; }
  double idleSeconds() const override { return idle; }
  // No path is ever found, which is what makes the "tap /Nothing" script fail.
  std::optional<std::pair<float, float>> centreOf(const std::string&) override {
    return std::nullopt;
  }
  std::string dumpTree() override { return {}; }
  bool saveFrame(const std::string&) override { return true; }

  std::vector<double> dts;
  std::vector<InputEvent> inputs;
  std::function<void(int)> onFrame;
  DrawList list;
  bool quit = false;
  int fps = 30;
  double idle = 0.0;
};

// Where a test expects another reason to stop, maxFrames is the safety net: a loop that misses it
// ends at 100 frames with a wrong count instead of hanging.
LoopOptions headless(std::uint64_t maxFrames) {
  LoopOptions o;
  o.fixedStep = true;
  o.maxFrames = maxFrames;
  return o;
}

TEST(MainLoopTest, HeadlessFramesUseTheFixedTime) {
  FakeBackend backend;
  FakeGame game;
  const LoopResult r = MainLoop(backend, game, headless(5)).run(nullptr, nullptr);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.frames, 5u);
  EXPECT_EQ(backend.rendered, 5);
  // Compared exactly, without a tolerance: each step must be the very double 1.0 / 30.0.
  EXPECT_EQ(game.dts, std::vector<double>(5, 1.0 / 30.0));
}

TEST(MainLoopTest, StopsOnQuitEventGameRequestAndSignals) {
  {
    FakeBackend backend;
    FakeGame game;
    game.onFrame = [&](int n) {
      // Queued during frame 2, so the loop meets them at its next poll and must stop before a
      // third frame.
      if (n == 2) backend.pending = {PointerEvent{PointerPhase::Down, 1, 2}, QuitEvent{}};
    };
    EXPECT_EQ(MainLoop(backend, game, headless(100)).run(nullptr, nullptr).frames, 2u);
    EXPECT_EQ(game.inputs.size(), 1u);  // the events before the quit still reach the game
  }
  {
    FakeBackend backend;
    FakeGame game;
    game.onFrame = [&](int n) { game.quit = n == 3; };
    EXPECT_EQ(MainLoop(backend, game, headless(100)).run(nullptr, nullptr).frames, 3u);
  }
  for (int sig : {SIGTERM, SIGINT}) {
    FakeBackend backend;
    FakeGame game;
    game.onFrame = [&](int n) {
      // raise returns after the handler has run, so the signal lands inside frame 4 and that frame
      // is still counted. With the default action in place, either signal would end the whole test
      // program.
      if (n == 4) std::raise(sig);
    };
    EXPECT_EQ(MainLoop(backend, game, headless(100)).run(nullptr, nullptr).frames, 4u) << sig;
  }
}

TEST(MainLoopTest, ScriptsEndOrFailTheRun) {
  struct Case {
    const char* script;
    int exitCode;
    std::uint64_t frames;
  } cases[] = {
      // the script starts after the first frame
      {"frames 3", 0, 4},
      {"frames 2\nquit\nframes 50", 0, 3},
      {"frames 1\ntap /Nothing", 2, 2},
  };
  for (const Case& c : cases) {
    FakeBackend backend;
    FakeGame game;
    ScriptRunner runner(parseScript(c.script, 480, 800).steps);
    // Each capture is closed by GetCapturedStderr before the next case starts one, and the text is
    // compared whole, line number included.
    testing::internal::CaptureStderr();
    const LoopResult r = MainLoop(backend, game, headless(100)).run(&runner, &game);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
    EXPECT_EQ(r.frames, c.frames) << c.script;
    if (c.exitCode == 2) {
      EXPECT_EQ(err, "line 2: no active object at path '/Nothing'\n");
    }
  }
}

TEST(MainLoopTest, WindowedLoopHoldsTheFrameRateBySleeping) {
  FakeBackend backend;
  FakeGame game;
  game.fps = 100;
  // fixedStep is not set here, so the loop runs against the real clock.
  LoopOptions o;
  o.maxFrames = 11;
  const auto wall0 = std::chrono::steady_clock::now();
  // std::clock counts processor time and steady_clock elapsed time: sleeping moves the second
  // alone, while spinning moves both together.
  const std::clock_t cpu0 = std::clock();
  MainLoop(backend, game, o).run(nullptr, nullptr);
  const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  // Ten periods are 100 ms; the missing millisecond is tolerance for timer rounding.
  EXPECT_GE(wall, 0.099);  // ten periods of 10 ms between eleven frames
  EXPECT_LT(cpu, wall / 2) << "the loop spins instead of sleeping";
  // Starts at 1, since no earlier frame exists from which the first one's time could be measured.
  for (std::size_t i = 1; i < game.dts.size(); ++i) {
    EXPECT_GT(game.dts[i], 0.0);  // a frame that catches up after a stall may be short
    EXPECT_LE(game.dts[i], o.maxDt);
  }
}

TEST(MainLoopTest, AnIdleGameWaitsForEventsAndTheWaitIsAFrameOfItsOwn) {
  FakeBackend backend;
  FakeGame game;
  game.fps = 100;
  game.idle = 0.05;  // a timer due in 50 ms
  LoopOptions o;
  o.maxFrames = 4;
  MainLoop(backend, game, o).run(nullptr, nullptr);
  // a frame, the wait, the frame that spends it; again
  ASSERT_EQ(backend.waits, (std::vector<double>{0.05, 0.05}));
  // dts[1] carries the whole wait, and dts[2] must be below one 10 ms period, so the same wait is
  // not charged to two frames.
  ASSERT_EQ(game.dts.size(), 4u);
  EXPECT_GE(game.dts[1], 0.05) << "the timer sees the time waited, unclamped";
  EXPECT_LT(game.dts[2], 0.01) << "input that ended a wait starts a fresh frame";

  FakeBackend sleeper;
  game.dts.clear();
  // Infinity means no timer is due at all. The fake returns from such a wait at once, so the four
  // frames still complete.
  game.idle = std::numeric_limits<double>::infinity();
  MainLoop(sleeper, game, o).run(nullptr, nullptr);
  EXPECT_EQ(sleeper.waits.size(), 2u) << "only input can change anything: wait for it";
}

TEST(MainLoopTest, NeitherAShortIdleNorARunningScriptWaits) {
  // Two cases share the body: without a script the idle time of 5 ms is too short to wait for;
  // with one, even 10 s of idle must not hold up the frames the script counts. "frames 5" outlasts
  // the limit of 4, so the script is still running at the end.
  for (const char* script : {"", "frames 5"}) {
    FakeBackend backend;
    FakeGame game;
    game.fps = 100;
    game.idle = *script ? 10.0 : 0.005;  // under a period of 10 ms
    LoopOptions o;
    o.maxFrames = 4;
    ScriptRunner runner(parseScript(script, 480, 800).steps);
    MainLoop(backend, game, o).run(*script ? &runner : nullptr, &game);
    EXPECT_TRUE(backend.waits.empty()) << script;
    EXPECT_EQ(game.dts.size(), 4u) << script;
  }
}

}  // namespace
}  // namespace engine
