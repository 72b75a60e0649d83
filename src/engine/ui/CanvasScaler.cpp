// Canvas scaling against a reference resolution.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::scaleFactorFor(int screenWidth, int screenHeight) const {
  if (reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  const float logW = std::log2(static_cast<float>(screenWidth) / reference_.x);
  const float logH = std::log2(static_cast<float>(screenHeight) / reference_.y);
  return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace engine::ui
