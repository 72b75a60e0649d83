// Markup scanning for UI texts.
#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

// Splits a text into recognised tags and visible characters. At each position tagLength() decides
// which it is, and strip(), visibleLength() and prefix() all step by its answer, so they agree on
// what counts as markup. An unknown tag name or a '<' with no '>' after it is ordinary text.
constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};

std::size_t codePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte counts as one character
}

}  // namespace

std::size_t RichText::tagLength(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '<') return 0;
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(at + 1, close - at - 1);
  if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
  const std::size_t eq = inner.find('=');
  // Without '=' the whole inner part is the name. For "<size=20>" the name is "size" and the
  // result is 9 bytes.
  const std::string_view name = inner.substr(0, eq);
  for (std::string_view tag : kTags) {
    if (name == tag) return close - at + 1;
  }
  return 0;
}

std::string RichText::strip(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = tagLength(text, i)) {
      i += tag;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::size_t RichText::visibleLength(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = tagLength(text, i)) {
      i += tag;
    } else {
      i += codePointLength(static_cast<unsigned char>(text[i]));
      ++n;
    }
  }
  return n;
}

std::string RichText::prefix(std::string_view text, std::size_t count) {
  std::size_t i = 0, shown = 0;
  while (i < text.size()) {
    if (const std::size_t tag = tagLength(text, i)) {
      i += tag;
      continue;
    }
    // Tested after the tag step, so tags directly behind the last counted character are kept:
    // "<b>ab</b>c" with count 2 gives "<b>ab</b>".
    if (shown == count) break;
    i += codePointLength(static_cast<unsigned char>(text[i]));
    ++shown;
  }
  // A multi-byte character cut off at the end of the text carries i past the end.
  if (i > text.size()) i = text.size();
  return std::string(text.substr(0, i));
}

}  // namespace engine::ui
