// Frame pacing with steady-clock deadlines and sleep_until; signals end the loop cleanly. In a
// browser, emscripten calls each turn from the page's animation frames.
#include "engine/loop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;
struct sigaction gOldTerm {};
struct sigaction gOldInt {};

// Notes the signal, then passes it on to the handler it replaced: SDL's turns it into a quit
// event, which also ends a wait for events.
void onStopSignal(int signal) {
  gStopSignal = signal;
  const struct sigaction& old = signal == SIGTERM ? gOldTerm : gOldInt;
  if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN &&
      old.sa_handler != onStopSignal)
    old.sa_handler(signal);
}

// Installs the stop handlers for one run and puts the old ones back afterwards.
class StopSignals {
 public:
  StopSignals() {
    gStopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &gOldTerm);
    sigaction(SIGINT, &action, &gOldInt);
  }
  ~StopSignals() {
    sigaction(SIGTERM, &gOldTerm, nullptr);
    sigaction(SIGINT, &gOldInt, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  bool stopped() const { return gStopSignal != 0; }
};

}  // namespace

void MainLoop::begin(ScriptRunner* script, ScriptHost* scriptHost) {
  script_ = script;
  scriptHost_ = scriptHost;
  scriptRunning_ = script != nullptr;
  result_ = {};
}

bool MainLoop::turn(double dt) {
  if (client_.quitRequested()) return false;
  if (options_.maxFrames != 0 && result_.frames >= options_.maxFrames) return false;
  events_.clear();
  backend_.pollEvents(events_);
  for (const InputEvent& e : events_) {
    if (std::holds_alternative<QuitEvent>(e)) return false;
    client_.pushInput(e);
  }
  // a script starts once the first frame is shown, so it sees the scene and can shoot it
  if (script_ && scriptHost_ && result_.frames > 0) {
    const auto status = script_->beforeFrame(*scriptHost_, dt);
    if (status == ScriptRunner::Status::Failed) {
      std::fprintf(stderr, "%s\n", script_->error().c_str());
      result_.exitCode = 2;
      return false;
    }
    if (status == ScriptRunner::Status::Quit) return false;
    if (status == ScriptRunner::Status::Finished && options_.fixedStep) return false;
    scriptRunning_ = status == ScriptRunner::Status::Running;
  }
  backend_.render(client_.frame(dt));
  ++result_.frames;
  return true;
}

LoopResult MainLoop::run(ScriptRunner* script, ScriptHost* scriptHost) {
  using Clock = std::chrono::steady_clock;
  const StopSignals signals;
  begin(script, scriptHost);
  Clock::time_point last = Clock::now();
  Clock::time_point deadline = last;
  double dt = options_.fixedStep ? options_.fixedDt : 0.0;
  while (!signals.stopped() && turn(dt)) {
    if (options_.fixedStep) continue;
    // hold the frame rate: sleep to the next deadline; after falling behind, start afresh
    const int fps =
        client_.targetFrameRate() > 0 ? client_.targetFrameRate() : options_.defaultFrameRate;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const double idle = scriptRunning_ ? 0.0 : client_.idleSeconds();
    if (idle > std::chrono::duration<double>(period).count()) {
      // Nothing moves: wait for input or the next timer. The wait is a frame of its own, so
      // that timers see the time and the input that ended it starts from a fresh frame.
      backend_.waitForEvents(idle);
      const Clock::time_point woke = Clock::now();
      backend_.render(client_.frame(std::chrono::duration<double>(woke - last).count()));
      ++result_.frames;
      last = deadline = woke;
      dt = 0.0;
      continue;
    }
    deadline += period;
    const Clock::time_point now = Clock::now();
    if (deadline < now - period) deadline = now;
    std::this_thread::sleep_until(deadline);
    const Clock::time_point woke = Clock::now();
    dt = std::min(std::chrono::duration<double>(woke - last).count(), options_.maxDt);
    last = woke;
  }
  return result_;
}

#ifdef __EMSCRIPTEN__
void MainLoop::runInBrowser(ScriptRunner* script, ScriptHost* scriptHost) {
  begin(script, scriptHost);
  browserLast_ = emscripten_get_now();
  emscripten_set_main_loop_arg(
      [](void* self) {
        auto& loop = *static_cast<MainLoop*>(self);
        const double now = emscripten_get_now();
        const double dt = std::min((now - loop.browserLast_) / 1000.0, loop.options_.maxDt);
        loop.browserLast_ = now;
        if (!loop.turn(dt)) emscripten_cancel_main_loop();
      },
      this, 0, 1);
  __builtin_unreachable();
}
#endif

}  // namespace engine
