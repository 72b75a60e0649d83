// Orthographic projection between the world and the screen.
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Finds the camera to draw with and converts points between world and screen. The search goes
// depth first, parent before children, and skips an inactive object with everything below it. Both
// conversions use the same scale and viewport centre, so one undoes the other.
Camera* firstCamera(const GameObject& o, bool mainOnly) {
  if (!o.activeSelf()) return nullptr;
  if (auto* c = o.getComponent<Camera>();
      c && c->enabled() && (!mainOnly || o.tag() == "MainCamera"))
    return c;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (Camera* c = firstCamera(*o.child(i), mainOnly)) return c;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::main(const World& world) {
  // The whole world is searched for a tagged camera before an untagged one is accepted.
  for (bool mainOnly : {true, false}) {
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
      if (Camera* c = firstCamera(*world.root(i), mainOnly)) return c;
    }
  }
  return nullptr;
}

float Camera::pixelsPerUnit() const {
  // With the full viewport, a screen height of 800 and size 5, this gives 800 / 10 = 80 pixels per
  // unit.
  const float viewHeight = viewport_.h * static_cast<float>(world().screen().height());
  return viewHeight / (2.0f * orthographicSize_);
}

Vec2 Camera::viewportCentre() const {
  const Screen& s = world().screen();
  return {(viewport_.x + viewport_.w * 0.5f) * static_cast<float>(s.width()),
          (viewport_.y + viewport_.h * 0.5f) * static_cast<float>(s.height())};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  const Vec2 c = viewportCentre();
  // At 80 pixels per unit on a full 480 x 800 screen, with the eye at the origin, (1, 2) lands on
  // (320, 560). Depth stays in world units.
  return {c.x + (w.x - eye.x) * ppu, c.y + (w.y - eye.y) * ppu, w.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 p) const {
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  const Vec2 c = viewportCentre();
  return {eye.x + (p.x - c.x) / ppu, eye.y + (p.y - c.y) / ppu, eye.z + p.z};
}

}  // namespace engine
