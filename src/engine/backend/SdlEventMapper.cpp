// SDL_Event -> engine::InputEvent with bounds checks; the one place SDL key codes become Keys.
#include "engine/backend/SdlEventMapper.h"

#include <SDL_touch.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// One row of the table for keys that do not form runs; keyFromSdl searches it in order.
struct SdlKey {
  SDL_Keycode code;
  Key key;
};
// clang-format off
constexpr SdlKey kSdlKeys[] = {
    {SDLK_RETURN, Key::Return},  {SDLK_KP_ENTER, Key::KeypadEnter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},        {SDLK_SPACE, Key::Space},
    {SDLK_DELETE, Key::Delete},  {SDLK_INSERT, Key::Insert},       {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_LSHIFT, Key::LeftShift},    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},     {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};
// clang-format on

Key offsetKey(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

}  // namespace

// Runs are mapped by their distance from the first key: SDLK_F5 is 4 past SDLK_F1 and becomes
// Key::F1 + 4. Reordering the letters, digits or function keys in Key would break this without a
// compile error.
Key keyFromSdl(SDL_Keycode code) {
  // letters, digits and function keys are runs in both enumerations
  if (code >= SDLK_a && code <= SDLK_z) return offsetKey(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return offsetKey(Key::Num0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return offsetKey(Key::F1, code - SDLK_F1);
  for (const SdlKey& k : kSdlKeys) {
    if (k.code == code) return k.key;
  }
  return Key::Unknown;
}

// Only a press can be refused. Moves and releases are clamped to the last layout unit, so in a
// layout 480 wide a release at x = 500 is reported at 479.
std::optional<InputEvent> SdlEventMapper::pointer(PointerPhase phase, float x, float y,
                                                  int pointerId) {
  const bool inside =
      x >= 0.0f && y >= 0.0f && x < static_cast<float>(width_) && y < static_cast<float>(height_);
  if (!inside && phase == PointerPhase::Down) return std::nullopt;
  return PointerEvent{phase, std::clamp(x, 0.0f, static_cast<float>(width_ - 1)),
                      std::clamp(y, 0.0f, static_cast<float>(height_ - 1)), pointerId};
}

// Gives a finger the id it already holds, or the smallest free one. With a release the id is still
// returned but becomes free for the next finger.
int SdlEventMapper::fingerId(SDL_FingerID finger, bool release) {
  auto it = fingers_.find(finger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    id = 1;  // the smallest id no finger down holds
    // Passes repeat until one finds no clash, because the ids are not visited in order: with 2 and
    // then 1 held, the first pass moves from 1 to 2, the second from 2 to 3, and the third ends at
    // 3.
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

// Gives at most one engine event for each SDL event; a case that breaks out yields none. State is
// kept between calls only for fingers that are down and for the drop under way.
std::optional<InputEvent> SdlEventMapper::map(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return QuitEvent{};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // touches are reported as fingers; SDL's mouse copies of them are ignored
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                     static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0);
    // Moves are reported whether or not a button is held; the mouse is always pointer 0, which no
    // finger gets.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      return pointer(PointerPhase::Move, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y), 0);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = event.type == SDL_FINGERDOWN;
      const bool up = event.type == SDL_FINGERUP;
      if (!down && !fingers_.contains(event.tfinger.fingerId)) break;  // not pressed in the layout
      const int id = fingerId(event.tfinger.fingerId, up);
      auto e = pointer(down ? PointerPhase::Down
                       : up ? PointerPhase::Up
                            : PointerPhase::Move,
                       event.tfinger.x * static_cast<float>(width_),
                       event.tfinger.y * static_cast<float>(height_), id);
      // A press in the bars was given an id before its position was checked. Forgetting the finger
      // here makes its later moves and its release be ignored too.
      if (!e) fingers_.erase(event.tfinger.fingerId);
      return e;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key gives one KeyEvent when it goes down and one when it comes up.
      if (event.key.repeat) break;
      const Key key = keyFromSdl(event.key.keysym.sym);
      if (key == Key::Unknown) break;
      return KeyEvent{key, event.type == SDL_KEYDOWN};
    }
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') break;
      return TextEvent{event.text.text};
    case SDL_DROPBEGIN:
      // Drops paths left over from a drop that never completed, so they cannot join this one.
      droppedPaths_.clear();
      break;
    case SDL_DROPFILE:
      // The path is copied, because the caller frees SDL's string right after this call.
      if (event.drop.file) droppedPaths_.emplace_back(event.drop.file);
      break;
    case SDL_DROPCOMPLETE:
      if (droppedPaths_.empty()) break;  // a drop of text only, or nothing
      // Hands over the paths and leaves the list empty for the next drop.
      return FileDropEvent{std::exchange(droppedPaths_, {})};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace engine
