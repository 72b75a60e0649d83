// SDL_Event -> engine::InputEvent with bounds checks.
#include "engine/backend/SdlEventMapper.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <algorithm>

namespace engine {

std::optional<InputEvent> SdlEventMapper::pointer(InputKind kind, float x, float y, int pointerId) {
  const bool inside =
      x >= 0.0f && y >= 0.0f && x < static_cast<float>(width_) && y < static_cast<float>(height_);
  if (!inside && kind == InputKind::PointerDown) return std::nullopt;
  InputEvent e;
  e.kind = kind;
  e.x = std::clamp(x, 0.0f, static_cast<float>(width_ - 1));
  e.y = std::clamp(y, 0.0f, static_cast<float>(height_ - 1));
  e.pointerId = pointerId;
  return e;
}

int SdlEventMapper::fingerId(SDL_FingerID finger, bool release) {
  auto it = fingers_.find(finger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    id = 1;  // the smallest id no finger down holds
    for (bool taken = true; taken;) {
      taken = false;
      for (const auto& [f, held] : fingers_) {
        if (held == id) {
          ++id;
          taken = true;
        }
      }
    }
    fingers_[finger] = id;
  }
  if (release) fingers_.erase(finger);
  return id;
}

std::optional<InputEvent> SdlEventMapper::map(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return InputEvent{InputKind::Quit, 0, 0, 0, {}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // touches are reported as fingers; SDL's mouse copies of them are ignored
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return pointer(
          event.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp,
          static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      return pointer(InputKind::PointerMove, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y), 0);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = event.type == SDL_FINGERDOWN;
      const bool up = event.type == SDL_FINGERUP;
      if (!down && !fingers_.contains(event.tfinger.fingerId)) break;  // not pressed in the layout
      const int id = fingerId(event.tfinger.fingerId, up);
      auto e = pointer(down ? InputKind::PointerDown
                       : up ? InputKind::PointerUp
                            : InputKind::PointerMove,
                       event.tfinger.x * static_cast<float>(width_),
                       event.tfinger.y * static_cast<float>(height_), id);
      if (!e) fingers_.erase(event.tfinger.fingerId);
      return e;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      if (!name || !*name) break;
      return InputEvent{event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, 0, 0, 0,
                        name};
    }
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace engine
