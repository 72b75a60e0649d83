// Text measuring with the faces that draw it: the same layout the text drawer makes, so a
// text fitted to its box by these figures is drawn inside it.
#pragma once

#include <memory>

#include "engine/backend/FontSet.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class FontTextMetrics : public ui::TextMetrics {
 public:
  explicit FontTextMetrics(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}
  Extent measure(std::string_view utf8, int fontSize, float wrapWidth) override;

 private:
  std::shared_ptr<FontSet> fonts_;
};

}  // namespace engine
