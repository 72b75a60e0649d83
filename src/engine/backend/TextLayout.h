// Breaks UTF-8 text into lines: at '\n', and at the box width where the Unicode line
// breaking rules allow (between words, between most CJK characters), at a phrase's space
// when there is one; a word wider than the box is cut by characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/FontSet.h"

namespace engine {

struct TextLine {
  std::string utf8;  // without the spaces at a wrap
  int width = 0;     // pixels
  // The line ends inside a word or a spaced phrase: a cut word, or a wrap between two
  // characters of a text that has spaces between its words or phrases.
  bool endsInsideWord = false;
};

// `maxWidth` <= 0 means no wrapping. Never returns an empty list: empty text is one empty line.
std::vector<TextLine> layoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                                 int maxWidth);

// A laid-out text with the metrics of the faces it uses: what drawing and measuring share.
struct TextBlock {
  std::vector<TextLine> lines;
  unsigned faces = 0;  // bit set of the faces the text uses
  int lineSkip = 0;
  int ascent = 0;
  int width = 1;           // the widest line, at least 1
  std::size_t height = 0;  // line skip times lines
  bool wordsWhole = true;  // no line ends inside a word or a spaced phrase
};
TextBlock layoutBlock(FontSet& fonts, std::string_view utf8, int pixelSize, int maxWidth);

}  // namespace engine
