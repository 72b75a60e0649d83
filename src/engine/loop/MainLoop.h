// The main loop: poll the backend's input, let a script act, step one frame, draw it, and
// hold the target frame rate by sleeping (never spinning). When nothing moves, it waits for
// input or the next timer instead of stepping frames that would draw the same picture.
// Headless runs use a fixed frame time of 1/30 s and run as fast as the CPU allows. Stops on a
// quit event (window close), SIGTERM or SIGINT, the game's quit request, or a script's quit; at
// the end of a script a headless run ends and a windowed one goes on. In a browser the page's
// animation frames drive the same turns (runInBrowser).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/script/ScriptRunner.h"

namespace engine {

// What the loop drives: the engine's per-frame step.
class LoopClient {
 public:
  virtual ~LoopClient() = default;
  virtual void pushInput(const InputEvent& event) = 0;
  // Runs one frame of `dt` seconds and returns what to draw.
  virtual const DrawList& frame(double dt) = 0;
  virtual bool quitRequested() const = 0;
  // Frames per second to hold; <= 0 means the platform default.
  virtual int targetFrameRate() const = 0;
  // Seconds the loop may wait for input before the next frame is needed (see
  // World::idleSeconds); 0 asks for the next frame at the frame rate.
  virtual double idleSeconds() const { return 0.0; }
};

struct LoopOptions {
  bool fixedStep = false;  // headless: dt is always fixedDt and nothing sleeps
  double fixedDt = 1.0 / 30.0;
  int defaultFrameRate = 60;    // when the game asks for none
  double maxDt = 0.1;           // a stall (window drag, debugger) is not replayed as one leap
  std::uint64_t maxFrames = 0;  // 0: no limit
};

struct LoopResult {
  int exitCode = 0;  // 0, or 2 when the script failed
  std::uint64_t frames = 0;
};

class MainLoop {
 public:
  MainLoop(Backend& backend, LoopClient& client, LoopOptions options)
      : backend_(backend), client_(client), options_(options) {}

  // Plays `script` (may be null) while running; its failure message goes to standard error.
  LoopResult run(ScriptRunner* script, ScriptHost* scriptHost);

#ifdef __EMSCRIPTEN__
  // Hands the turns to the browser, one per animation frame, and never returns: the caller's
  // stack, with this loop, its backend and its client, stays alive while the page shows.
  [[noreturn]] void runInBrowser(ScriptRunner* script, ScriptHost* scriptHost);
#endif

 private:
  // Starts a run afresh: the script to step, no frames counted yet.
  void begin(ScriptRunner* script, ScriptHost* scriptHost);
  // One turn: the input, the script's step, one frame of `dt` seconds drawn. False when the
  // loop ends (a quit event, the game's quit, the script's end or failure).
  bool turn(double dt);

  Backend& backend_;
  LoopClient& client_;
  LoopOptions options_;
  ScriptRunner* script_ = nullptr;
  ScriptHost* scriptHost_ = nullptr;
  bool scriptRunning_ = false;
  std::vector<InputEvent> events_;
  LoopResult result_;
#ifdef __EMSCRIPTEN__
  double browserLast_ = 0.0;  // when the last browser turn began, in milliseconds
#endif
};

}  // namespace engine
