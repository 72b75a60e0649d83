// Breaks UTF-8 text into lines: at '\n', and at the box width between words or between
// CJK characters (which need no spaces); a word wider than the box is cut by characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/FontSet.h"

namespace engine {

struct TextLine {
  std::string utf8;  // without the spaces at a wrap
  int width = 0;     // pixels
};

// `maxWidth` <= 0 means no wrapping. Never returns an empty list: empty text is one empty line.
std::vector<TextLine> layoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                                 int maxWidth);

}  // namespace engine
