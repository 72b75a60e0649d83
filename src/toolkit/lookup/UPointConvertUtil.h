// The world point under a screen point at the depth of a target object, through the main
// camera: the depth is the target's offset from the camera projected onto its forward axis.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Assets::Scripts::UUtility {

class UPointConvertUtil {
 public:
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 pMousePos,
                                         const engine::Transform& pTargetTransform);
};

}  // namespace Assets::Scripts::UUtility
