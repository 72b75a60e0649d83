// The --script language: a text file of steps, one a line, that drive a run like a player
// would (wait, frames, press, move, release, click, drag, tap, key, drop, screenshot, dump,
// quit).
// Blank lines and lines starting with '#' are skipped. Parsing checks every line first, so a
// malformed step stops the run before anything happens, with "line N: ...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

enum class StepKind {
  Wait,
  Frames,
  Press,
  Move,
  Release,
  Click,
  Drag,
  Tap,
  Key,
  Drop,
  Screenshot,
  Dump,
  Quit
};

struct ScriptStep {
  StepKind kind = StepKind::Quit;
  int line = 0;
  double seconds = 0.0;  // wait
  int count = 0;         // frames; drag steps
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Key key = Key::Unknown;          // key
  std::string text;                // tap path, screenshot or dump file
  std::vector<std::string> paths;  // drop
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..."; empty when the script is good
};

// Coordinates must lie inside the layout of `width` x `height` design pixels.
ParsedScript parseScript(std::string_view text, float width, float height);

}  // namespace engine
