// What a backend (or a test, or a script) feeds into the engine: pointer, key, text, file-drop
// and quit events, queued and handled at the start of the next frame. One std::variant, so that
// each kind carries only its own fields and a handler that forgets a kind does not compile.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  float x = 0.0f;  // design pixels from the layout's top-left corner, y down
  float y = 0.0f;
  int pointerId = 0;  // 0 for the mouse; touches get their own ids
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool down = true;  // false: released
};

// Typed text (UTF-8), as the platform composed it from key presses.
struct TextEvent {
  std::string utf8;
};

// Files let go over the window (or handed over by a file chooser): one event per drop, holding
// every path of it in the order the platform gave them. Paths are as the platform wrote them;
// checking that they exist or are pictures is the receiver's work.
struct FileDropEvent {
  std::vector<std::string> paths;
};

// The window was closed or the platform asks the program to end.
struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, FileDropEvent, QuitEvent>;

}  // namespace engine
