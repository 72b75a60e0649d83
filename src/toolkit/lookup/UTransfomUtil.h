// 2D placement of a scene object: its local rotation about z in degrees (read back
// normalised to [0, 360)), a uniform scale and a flat local position.
#pragma once

#include "engine/scene/Transform.h"

namespace Assets::Scripts::UUtility {

class UTransfomUtil {
 public:
  static constexpr float kRad2Deg = 57.29578f;
  static constexpr float kDeg2Rad = 0.017453292f;

  static float getRotaion(const engine::Transform& pTransform);
  static void setRotaion(engine::Transform& pTransform, float pAngleDegree) {
    pTransform.setLocalRotation(pAngleDegree);
  }
  static void setScale(engine::Transform& pTransform, float pScale) {
    pTransform.setLocalScale({pScale, pScale, 1.0f});
  }
  static void setLocalPosition(engine::Transform& pTransform, float pX, float pY) {
    pTransform.setLocalPosition({pX, pY, 0.0f});
  }
};

}  // namespace Assets::Scripts::UUtility
