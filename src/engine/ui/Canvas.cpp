// Canvas placement and scaling.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/World.h"

namespace engine::ui {

// Computed from the current screen at each call; a canvas without a scaler has a factor of 1.
float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = getComponent<CanvasScaler>();
  if (!scaler) return 1.0f;
  const Screen& s = world().screen();
  return scaler->scaleFactorFor(s.width(), s.height());
}

// Size times scale always covers the screen: 1920 by 1080 at scale 2 gives a size of 960 by 540,
// centred at (960, 540).
void Canvas::layout(int screenWidth, int screenHeight) {
  Transform& t = transform();
  float scale = 1.0f;
  if (const CanvasScaler* scaler = getComponent<CanvasScaler>()) {
    scale = scaler->scaleFactorFor(screenWidth, screenHeight);
  }
  // Written as a negation so that NaN is caught along with zero and negatives, before the
  // divisions below.
  if (!(scale > 0.0f)) scale = 1.0f;
  t.setPivot({0.5f, 0.5f});
  t.setSize({static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale});
  t.setLocalScale({scale, scale, 1.0f});
  t.setLocalRotation(0.0f);
  t.setPosition(
      {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f, 0.0f});
}

void Canvas::awake() { layout(world().screen().width(), world().screen().height()); }

}  // namespace engine::ui
