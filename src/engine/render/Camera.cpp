// Orthographic projection between the world and the screen.
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine {
namespace {

Camera* firstCamera(const GameObject& o, bool mainOnly) {
  if (!o.activeSelf()) return nullptr;
  if (auto* c = o.getComponent<Camera>(); c && c->enabled() && (!mainOnly || o.tag() == "MainCamera")) return c;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (Camera* c = firstCamera(*o.child(i), mainOnly)) return c;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::main(const World& world) {
  for (bool mainOnly : {true, false}) {
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
      if (Camera* c = firstCamera(*world.root(i), mainOnly)) return c;
    }
  }
  return nullptr;
}

float Camera::pixelsPerUnit() const {
  const float viewHeight = viewport_.h * static_cast<float>(world().screen().height());
  return viewHeight / (2.0f * orthographicSize_);
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
  const Screen& s = world().screen();
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  const float cx = (viewport_.x + viewport_.w * 0.5f) * static_cast<float>(s.width());
  const float cy = (viewport_.y + viewport_.h * 0.5f) * static_cast<float>(s.height());
  return {cx + (w.x - eye.x) * ppu, cy + (w.y - eye.y) * ppu, w.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 p) const {
  const Screen& s = world().screen();
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  const float cx = (viewport_.x + viewport_.w * 0.5f) * static_cast<float>(s.width());
  const float cy = (viewport_.y + viewport_.h * 0.5f) * static_cast<float>(s.height());
  return {eye.x + (p.x - cx) / ppu, eye.y + (p.y - cy) / ppu, eye.z + p.z};
}

}  // namespace engine
