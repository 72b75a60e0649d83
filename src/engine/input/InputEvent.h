// What a backend (or a test, or a script) feeds into the engine: pointer, key and quit
// events, queued and handled at the start of the next frame.
#pragma once

#include <string>

namespace engine {

enum class InputKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit };

struct InputEvent {
  InputKind kind = InputKind::PointerMove;
  float x = 0.0f;  // design pixels from the layout's top-left corner, y down
  float y = 0.0f;
  int pointerId = 0;  // 0 for the mouse; touches get their own ids
  std::string key;    // key name as SDL names it ("Return", "Left", "Escape", "A", ...)
};

}  // namespace engine
