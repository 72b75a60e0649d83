// Gamepads through SDL's game controller API, hot-plugged: a controller is opened when it is
// attached (those already there are announced at start) and closed when it goes. Its
// buttons and left stick become the key events the keyboard sends for the same actions, so
// the focus ring and every screen treat both alike: the d-pad and the left stick are the
// arrow keys, A (the bottom face button) Return, B Escape. No screen has a pause or menu to
// open yet, so Start does nothing.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class SdlGamepads {
 public:
  // Of the stick's full travel: past this a direction is held, back under the other let go.
  static constexpr float kStickPress = 0.5f;
  static constexpr float kStickRelease = 0.3f;

  // Starts SDL's game controller subsystem (logged, and no gamepads, when it cannot).
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Takes a controller event: true when it was one, with the key events it makes appended.
  bool handle(const SDL_Event& event, std::vector<InputEvent>& out);
  std::size_t connected() const { return pads_.size(); }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    int stickX = 0;  // the direction the left stick holds: -1, 0 or 1
    int stickY = 0;
  };
  void stick(int& held, Sint16 value, Key negative, Key positive, std::vector<InputEvent>& out);

  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace engine
