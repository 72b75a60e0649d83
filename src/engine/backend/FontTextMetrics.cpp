// Measures through layoutBlock, at design size (one pixel a design pixel).
#include "engine/backend/FontTextMetrics.h"

#include <cmath>

#include "engine/backend/TextLayout.h"

namespace engine {

ui::TextMetrics::Extent FontTextMetrics::measure(std::string_view utf8, int fontSize,
                                                 float wrapWidth) {
  const TextBlock block =
      layoutBlock(*fonts_, utf8, fontSize, static_cast<int>(std::floor(wrapWidth)));
  return {{static_cast<float>(block.width), static_cast<float>(block.height)}, block.wordsWhole};
}

}  // namespace engine
