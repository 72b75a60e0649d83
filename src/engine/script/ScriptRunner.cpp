// Step timing: wait and frames last as long as they say; click and key take two frames
// (down, then up); a drag of N steps takes N + 2 (press, N moves, release); the rest one.
#include "engine/script/ScriptRunner.h"

#include <cstdio>
#include <fstream>

namespace engine {

namespace {
// Plays script steps as input events and file output, one beforeFrame call per frame. index_ names
// the current step and phase_ counts the frames it has used; a step that is done calls next(),
// which moves on and resets the counters. Once the status leaves Running, further calls return it
// and do nothing.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

ScriptRunner::Status ScriptRunner::fail(const ScriptStep& step, const std::string& what) {
  error_ = "line " + std::to_string(step.line) + ": " + what;
  status_ = Status::Failed;
  return status_;
}

void ScriptRunner::pointer(ScriptHost& host, PointerPhase phase, float x, float y) {
  host.pushInput(PointerEvent{phase, x, y});
}

void ScriptRunner::next() {
  ++index_;
  phase_ = 0;
  waited_ = 0.0;
}

ScriptRunner::Status ScriptRunner::beforeFrame(ScriptHost& host, double dt) {
  if (status_ != Status::Running) return status_;
  // wait and frames end without taking a frame of their own, so "frames 0" takes none
  while (index_ < steps_.size()) {
    const ScriptStep& s = steps_[index_];
    // The tolerance absorbs rounding in the summed times: ten frames of 0.1 add up to just under
    // 1.0, and "wait 1" would otherwise take an eleventh frame.
    const bool over = (s.kind == StepKind::Wait && waited_ + kTimeEpsilon >= s.seconds) ||
                      (s.kind == StepKind::Frames && phase_ >= s.count);
    if (!over) break;
    // The loop goes on to the step behind it, which can thus act in this same frame.
    next();
  }
  if (index_ >= steps_.size()) return status_ = Status::Finished;
  const ScriptStep& step = steps_[index_];
  // phase is this frame's number within the step, from 0. phase_ is raised before the switch, so
  // next() must come after it to leave 0 for the following step.
  const int phase = phase_++;
  switch (step.kind) {
    case StepKind::Wait:
      waited_ += dt;
      return status_;
    case StepKind::Frames:
      return status_;
    case StepKind::Press:
    case StepKind::Move:
    case StepKind::Release:
      pointer(host,
              step.kind == StepKind::Press  ? PointerPhase::Down
              : step.kind == StepKind::Move ? PointerPhase::Move
                                            : PointerPhase::Up,
              step.x1, step.y1);
      next();
      return status_;
    case StepKind::Tap:
      if (phase == 0) {
        // Looked up only for the press and remembered, so the release lands on the same spot even
        // if the object has moved or gone by then.
        const auto centre = host.centreOf(step.text);
        if (!centre) return fail(step, "no active object at path '" + step.text + "'");
        tapX_ = centre->first;
        tapY_ = centre->second;
      }
      [[fallthrough]];
    case StepKind::Click: {
      const float x = step.kind == StepKind::Tap ? tapX_ : step.x1;
      const float y = step.kind == StepKind::Tap ? tapY_ : step.y1;
      pointer(host, phase == 0 ? PointerPhase::Down : PointerPhase::Up, x, y);
      if (phase == 1) next();
      return status_;
    }
    case StepKind::Drag: {
      if (phase == 0) {
        pointer(host, PointerPhase::Down, step.x1, step.y1);
      } else if (phase <= step.count) {
        // Runs from 1/count to exactly 1: from x 0 to 100 in 10 steps, phase 3 moves to 30 and
        // phase 10 to 100, where the release follows.
        const float t = static_cast<float>(phase) / static_cast<float>(step.count);
        pointer(host, PointerPhase::Move, step.x1 + (step.x2 - step.x1) * t,
                step.y1 + (step.y2 - step.y1) * t);
      } else {
        pointer(host, PointerPhase::Up, step.x2, step.y2);
        next();
      }
      return status_;
    }
    case StepKind::Key: {
      // The flag is true in the first frame (down) and false in the second (up).
      host.pushInput(KeyEvent{step.key, phase == 0});
      if (phase == 1) next();
      return status_;
    }
    case StepKind::Drop:
      host.pushInput(FileDropEvent{step.paths});
      next();
      return status_;
    case StepKind::Screenshot:
      if (!host.saveFrame(step.text))
        return fail(step, "cannot save the screenshot '" + step.text + "'");
      next();
      return status_;
    case StepKind::Dump: {
      const std::string tree = host.dumpTree();
      if (step.text.empty()) {
        std::fwrite(tree.data(), 1, tree.size(), stdout);
        std::fflush(stdout);
      } else {
        std::ofstream out(step.text, std::ios::binary | std::ios::trunc);
        out << tree;
        // The flush brings buffered write errors out here; a file that could not be opened fails
        // this test as well.
        if (!out.flush()) return fail(step, "cannot write the dump '" + step.text + "'");
      }
      next();
      return status_;
    }
    case StepKind::Quit:
      return status_ = Status::Quit;
  }
  return status_;
}

}  // namespace engine
