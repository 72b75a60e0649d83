// How large a text comes out once laid out, answered by what draws text (the font backend),
// so UI code can fit plates and font sizes to their words. Design pixels throughout.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine::ui {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  struct Extent {
    Vec2 size;  // the widest line, and the height of all the lines
    // No line ends inside a word, or inside a phrase of a text spaced by phrases.
    bool wordsWhole = true;
  };
  // The block `utf8` fills at `fontSize`, wrapped at `wrapWidth` (<= 0: no wrapping).
  virtual Extent measure(std::string_view utf8, int fontSize, float wrapWidth) = 0;
};

}  // namespace engine::ui
