// Key names: one table, read both ways.
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Letters, digits and function keys follow from their order in the enum; the rest by name.
struct NamedKey {
  Key key;
  std::string_view name;
};
// clang-format off
constexpr NamedKey kNamed[] = {
    {Key::Return, "Return"},       {Key::KeypadEnter, "Keypad Enter"}, {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},                  {Key::Space, "Space"},
    {Key::Delete, "Delete"},       {Key::Insert, "Insert"},            {Key::Home, "Home"},
    {Key::End, "End"},             {Key::PageUp, "PageUp"},            {Key::PageDown, "PageDown"},
    {Key::Left, "Left"},           {Key::Right, "Right"},              {Key::Up, "Up"},
    {Key::Down, "Down"},           {Key::LeftShift, "Left Shift"},     {Key::LeftAlt, "Left Alt"},
    {Key::RightShift, "Right Shift"}, {Key::LeftCtrl, "Left Ctrl"}, {Key::RightCtrl, "Right Ctrl"},
    {Key::RightAlt, "Right Alt"},  {Key::Unknown, "Unknown"},
};
// clang-format on

constexpr int offset(Key key, Key first) { return static_cast<int>(key) - static_cast<int>(first); }
// The loops in names() fill 26, 10 and 12 slots counted from the first key of each run. A key
// inserted inside a run would shift the names after it, and this stops the build instead.
static_assert(offset(Key::Z, Key::A) == 25 && offset(Key::Num9, Key::Num0) == 9 &&
              offset(Key::F12, Key::F1) == 11);

// Built once on first use and never changed, which keeps the views returned by keyName valid.
const std::array<std::string, kKeyCount>& names() {
  static const std::array<std::string, kKeyCount> table = [] {
    std::array<std::string, kKeyCount> t;
    for (int i = 0; i < 26; ++i) t[static_cast<int>(Key::A) + i] = std::string(1, char('A' + i));
    for (int i = 0; i < 10; ++i) t[static_cast<int>(Key::Num0) + i] = std::string(1, char('0' + i));
    for (int i = 0; i < 12; ++i) t[static_cast<int>(Key::F1) + i] = 'F' + std::to_string(i + 1);
    // A key outside the three runs gets its name only here. One added to the enum without an entry
    // in kNamed would keep an empty name.
    for (const NamedKey& n : kNamed) t[static_cast<int>(n.key)] = std::string(n.name);
    return t;
  }();
  return table;
}

// Whole names must match, not prefixes. The casts matter because std::tolower is undefined for
// negative char values, which bytes above 127 can be.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

// The range test also covers Key::Count, which is one past the table's end.
std::string_view keyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kKeyCount ? std::string_view(names()[index]) : std::string_view("Unknown");
}

// Starts at 1 to pass over Key::Unknown, so the text "Unknown" gives nullopt, while "left shift"
// finds Key::LeftShift.
std::optional<Key> keyFromName(std::string_view name) {
  const auto& table = names();
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    if (sameIgnoringCase(table[i], name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
