// Turns SDL events into engine input events in design coordinates. Mouse positions arrive
// already mapped to the letterboxed layout (SDL_RenderSetLogicalSize); a press in the bars
// outside the layout is dropped, moves and releases there are held at its edge so a drag
// always ends. Fingers act as pointers with ids from 1; SDL key codes become engine Keys.
// A drop (DROPBEGIN, a DROPFILE per file, DROPCOMPLETE) becomes one event holding every path.
#pragma once

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// The engine's key for an SDL key code; Key::Unknown for keys the engine does not name.
Key keyFromSdl(SDL_Keycode code);

class SdlEventMapper {
 public:
  SdlEventMapper(int layoutWidth, int layoutHeight) : width_(layoutWidth), height_(layoutHeight) {}

  // The caller still owns (and frees with SDL_free) the text of a DROPFILE or DROPTEXT event.
  std::optional<InputEvent> map(const SDL_Event& event);

 private:
  std::optional<InputEvent> pointer(PointerPhase phase, float x, float y, int pointerId);
  int fingerId(SDL_FingerID finger, bool release);

  int width_;
  int height_;
  std::map<SDL_FingerID, int> fingers_;
  std::vector<std::string> droppedPaths_;  // of the drop under way, until its DROPCOMPLETE
};

}  // namespace engine
