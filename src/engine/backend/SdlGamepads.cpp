// Controller events to key events, and the opening and closing of controllers.
#include "engine/backend/SdlGamepads.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/backend/BackendLog.h"

namespace engine {

namespace {

// Buttons without a key give Key::Unknown, which handle swallows without making an event.
Key keyFor(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Return;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    default:
      return Key::Unknown;
  }
}

}  // namespace

// Controllers already attached are not opened here: SDL announces them as added events, which
// reach handle through the event loop.
SdlGamepads::SdlGamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_)
    backendLog(BackendLogLevel::Warning,
               std::string("gamepads: cannot start the game controller API: ") + SDL_GetError());
}

// The controllers are closed while their subsystem still runs, and the subsystem is left only if
// it was started.
SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Turns one axis into key presses with a gap between the two thresholds, so a stick trembling near
// one of them does not send a stream of events. For example 16384 (just over 0.5) presses, 12000
// (about 0.37) changes nothing, and 9000 (about 0.27) lets go.
void SdlGamepads::stick(int& held, Sint16 value, Key negative, Key positive,
                        std::vector<InputEvent>& out) {
  const float at = static_cast<float>(value) / 32767.0f;
  int now = held;
  if (at >= kStickPress) {
    now = 1;
  } else if (at <= -kStickPress) {
    now = -1;
  } else if (std::abs(at) < kStickRelease) {
    now = 0;
  }
  if (now == held) return;
  // The old direction is let go before the new one is pressed, so a stick thrown straight from
  // left to right never holds both keys.
  if (held != 0)
    out.emplace_back(KeyEvent{held < 0 ? negative : positive, false});
  if (now != 0) out.emplace_back(KeyEvent{now < 0 ? negative : positive, true});
  held = now;
}

// True means the event is used up, even when it made no key, and keeps it from the event mapper.
bool SdlGamepads::handle(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For an added event `which` is a device index, good only for opening; the removed, button
      // and axis events carry the instance id, which is why pads_ is keyed by that.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        backendLog(BackendLogLevel::Warning,
                   std::string("gamepads: cannot open one: ") + SDL_GetError());
        return true;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // announced twice: opened already
      } else {
        // The new entry starts with both stick directions at 0, so the first push past the
        // threshold counts as a press.
        pads_[id].controller = controller;
        const char* name = SDL_GameControllerName(controller);
        backendLog(BackendLogLevel::Info,
                   std::string("gamepads: connected ") + (name ? name : "a gamepad"));
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto it = pads_.find(event.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
        backendLog(BackendLogLevel::Info, "gamepads: one was disconnected");
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const Key key = keyFor(event.cbutton.button); key != Key::Unknown)
        out.emplace_back(KeyEvent{key, event.type == SDL_CONTROLLERBUTTONDOWN});
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const auto it = pads_.find(event.caxis.which);
      // Motion from a controller that is not open has no held direction to compare with, so it is
      // dropped.
      if (it == pads_.end()) return true;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick(it->second.stickX, event.caxis.value, Key::Left, Key::Right, out);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick(it->second.stickY, event.caxis.value, Key::Up, Key::Down, out);  // y grows downwards
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
