// Plays a parsed script against a running game, one call per frame before the frame runs:
// pointer, key and drop steps push input events, tap finds an object by "/"-path and clicks its
// centre, screenshot saves the last shown frame, dump writes the scene tree as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/script/Script.h"

namespace engine {

// What a script needs of the game it drives.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void pushInput(const InputEvent& event) = 0;
  // The centre, in design pixels, of the active object at a "/"-path; none when nothing is there.
  virtual std::optional<std::pair<float, float>> centreOf(const std::string& path) = 0;
  virtual std::string dumpTree() = 0;
  virtual bool saveFrame(const std::string& pngPath) = 0;
};

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Quit, Failed };

  explicit ScriptRunner(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  // Runs what this frame holds of the script; `dt` is the frame's elapsed time.
  Status beforeFrame(ScriptHost& host, double dt);
  // "line N: ..." once the status is Failed.
  const std::string& error() const { return error_; }

 private:
  Status fail(const ScriptStep& step, const std::string& what);
  void pointer(ScriptHost& host, PointerPhase phase, float x, float y);
  bool start(ScriptHost& host, const ScriptStep& step);
  void next();

  std::vector<ScriptStep> steps_;
  std::size_t index_ = 0;
  int phase_ = 0;        // frames already spent on the current step
  double waited_ = 0.0;  // seconds already waited on the current step
  float tapX_ = 0, tapY_ = 0;
  std::string error_;
  Status status_ = Status::Running;
};

}  // namespace engine
