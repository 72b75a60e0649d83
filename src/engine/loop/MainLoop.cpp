// Frame pacing with steady-clock deadlines and sleep_until; signals end the loop cleanly.
#include "engine/loop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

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

LoopResult MainLoop::run(ScriptRunner* script, ScriptHost* scriptHost) {
  using Clock = std::chrono::steady_clock;
  const StopSignals signals;
  LoopResult result;
  std::vector<InputEvent> events;
  Clock::time_point last = Clock::now();
  Clock::time_point deadline = last;
  double dt = options_.fixedStep ? options_.fixedDt : 0.0;
  bool scriptRunning = script != nullptr;
  while (!signals.stopped() && !client_.quitRequested()) {
    if (options_.maxFrames != 0 && result.frames >= options_.maxFrames) break;
    events.clear();
    backend_.pollEvents(events);
    bool quit = false;
    for (const InputEvent& e : events) {
      if (std::holds_alternative<QuitEvent>(e)) {
        quit = true;
      } else {
        client_.pushInput(e);
      }
    }
    if (quit) break;
    // a script starts once the first frame is shown, so it sees the scene and can shoot it
    if (script && scriptHost && result.frames > 0) {
      const auto status = script->beforeFrame(*scriptHost, dt);
      if (status == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "%s\n", script->error().c_str());
        result.exitCode = 2;
        break;
      }
      if (status == ScriptRunner::Status::Quit) break;
      if (status == ScriptRunner::Status::Finished && options_.fixedStep) break;
      scriptRunning = status == ScriptRunner::Status::Running;
    }
    backend_.render(client_.frame(dt));
    ++result.frames;
    if (options_.fixedStep) continue;
    // hold the frame rate: sleep to the next deadline; after falling behind, start afresh
    const int fps =
        client_.targetFrameRate() > 0 ? client_.targetFrameRate() : options_.defaultFrameRate;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const double idle = scriptRunning ? 0.0 : client_.idleSeconds();
    if (idle > std::chrono::duration<double>(period).count()) {
      // Nothing moves: wait for input or the next timer. The wait is a frame of its own, so
      // that timers see the time and the input that ended it starts from a fresh frame.
      backend_.waitForEvents(idle);
      const Clock::time_point woke = Clock::now();
      backend_.render(client_.frame(std::chrono::duration<double>(woke - last).count()));
      ++result.frames;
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
  return result;
}

}  // namespace engine
