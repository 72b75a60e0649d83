// The engine's own key codes, so that nothing above the backends sees a platform's key
// names or codes. Each backend maps its codes to these in one place; scripts and messages use
// the names keyName gives ("Return", "Left Shift", "A", "7", "F11").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key : std::uint8_t {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, KeypadEnter, Escape, Backspace, Tab, Space, Delete, Insert,
  Home, End, PageUp, PageDown, Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Count  // not a key: the number of values above
};
// clang-format on

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// "Return", "Keypad Enter", "Left Shift", "A", "7", "F11"; "Unknown" for Key::Unknown.
std::string_view keyName(Key key);
// The key of a name keyName gives, ignoring case; nullopt for any other text.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
