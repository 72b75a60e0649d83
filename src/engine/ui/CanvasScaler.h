// Scales a canvas with the screen against a reference resolution: match 0 follows the
// width ratio, 1 the height ratio, values between blend them (logarithmically).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/DesignLayout.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 size) { reference_ = size; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match) {
    match_ = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match);
  }
  float scaleFactorFor(int screenWidth, int screenHeight) const;

 private:
  Vec2 reference_{static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
  float match_ = 0.0f;
};

}  // namespace engine::ui
