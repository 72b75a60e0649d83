// Screen to world at a target's depth.
#include "toolkit/lookup/UPointConvertUtil.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/world/World.h"
#include "toolkit/lookup/USceneUtil.h"

namespace Assets::Scripts::UUtility {

// Measures how far the target lies along the camera's forward axis and uses that as the depth of
// the screen point, replacing pMousePos.z. With forward (0, 0, 1) and an offset of (3, 4, 10), the
// projection is (0, 0, 10) and the depth 10.
engine::Vec3 UPointConvertUtil::ScreenToWorldPoint(engine::Vec3 pMousePos,
                                                   const engine::Transform& pTargetTransform) {
  engine::World* world = engine::World::current();
  const engine::Camera* camera = world ? engine::Camera::main(*world) : nullptr;
  if (!camera) return USceneUtil::ScreenToWorldPoint(pMousePos);
  const engine::Vec3 v = pTargetTransform.position() - camera->transform().position();
  const engine::Vec3 f = camera->forward();
  const float ff = f.dot(f);
  // A forward vector of almost zero length gives depth 0 instead of a division by zero.
  const engine::Vec3 projection =
      ff < std::numeric_limits<float>::min() ? engine::Vec3{} : f * (v.dot(f) / ff);
  return camera->screenToWorldPoint({pMousePos.x, pMousePos.y, projection.length()});
}

}  // namespace Assets::Scripts::UUtility
