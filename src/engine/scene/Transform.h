// Placement of a scene object: local position, rotation about z (degrees, counter-clockwise)
// and scale relative to its parent, plus the UI rectangle (size and pivot). World space is
// y up; on a screen-space canvas world units are screen pixels.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // UI rectangle: its size and the pivot (0..1 in each axis) that sits at the local position.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot) { pivot_ = pivot; }
  // The rectangle in the object's own space (x, y = lower-left corner).
  RectF localRect() const;

  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec3 position() const;
  // Moves the object so that its world position becomes `world`.
  void setPosition(Vec3 world);
  float rotation() const;  // world rotation about z, degrees
  Vec2 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  // Whether a world point lies inside the UI rectangle (borders included).
  bool rectContains(Vec2 world) const;

 private:
  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Vec2 size_{100.0f, 100.0f};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
