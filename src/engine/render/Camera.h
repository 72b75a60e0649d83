// An orthographic camera for world-space drawing: where it looks (its object's position),
// half the visible height in world units, the viewport (fractions of the screen, origin
// bottom-left; outside it the screen keeps the clear colour) and the clear colour. The main
// camera is the first enabled one tagged "MainCamera" (or, failing that, the first enabled one).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  static Camera* main(const World& world);

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) {
    orthographicSize_ = size > 0.0f ? size : orthographicSize_;
  }
  RectF viewport() const { return viewport_; }
  void setViewport(RectF rect) { viewport_ = rect; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color; }
  // The direction the camera looks (down the z axis).
  Vec3 forward() const { return {0.0f, 0.0f, 1.0f}; }

  // Screen pixels (y up) and a depth in front of the camera to a world point, and back.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  // World units to screen pixels.
  float pixelsPerUnit() const;

 private:
  Vec2 viewportCentre() const;  // screen pixels

  float orthographicSize_ = 5.0f;
  RectF viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  Color background_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
