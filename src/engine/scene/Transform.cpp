// Local-to-world placement of scene objects (2D affine, z carried along).
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// Turns the local placement into world values on demand. World matrices are built by walking up
// the parents at each call and are not stored here, so a moved parent shows at once. x and y pass
// through the matrices, while z is only added up along the parents.
RectF Transform::localRect() const {
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Affine2 Transform::localMatrix() const {
  return Affine2::compose(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

// The parent stands on the left, so a point goes through the local matrix first.
Affine2 Transform::worldMatrix() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  const GameObject* parent = owner_->parent();
  if (!parent) return localPosition_;
  const Vec2 p = parent->transform().worldMatrix().apply(localPosition_.xy());
  return {p.x, p.y, parent->transform().position().z + localPosition_.z};
}

// Undoes position(): with a parent at z 2, a world z of 5 is stored as 3.
void Transform::setPosition(Vec3 world) {
  const GameObject* parent = owner_->parent();
  if (!parent) {
    localPosition_ = world;
    return;
  }
  const Vec2 p = parent->transform().worldMatrix().inverse().apply(world.xy());
  localPosition_ = {p.x, p.y, world.z - parent->transform().position().z};
}

float Transform::rotation() const { return worldMatrix().rotationDegrees(); }

Vec2 Transform::lossyScale() const { return worldMatrix().scale(); }

bool Transform::rectContains(Vec2 world) const {
  const Vec2 p = inverseTransformPoint(world);
  const RectF r = localRect();
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace engine
