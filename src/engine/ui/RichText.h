// Markup in texts: <b>, <i>, <size=N>, <color=...> and their closing tags. Used to draw the
// plain text and to type a text character by character without ever showing half a tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

struct RichText {
  // The text without recognised tags.
  static std::string strip(std::string_view text);
  // Number of visible characters (UTF-8 code points outside tags).
  static std::size_t visibleLength(std::string_view text);
  // The shortest prefix holding `count` visible characters, with the whole tags met so far.
  static std::string prefix(std::string_view text, std::size_t count);
  // Length in bytes of a recognised tag starting at `at`, or 0.
  static std::size_t tagLength(std::string_view text, std::size_t at);
};

}  // namespace engine::ui
