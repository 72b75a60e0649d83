// Rotation read-back in [0, 360).
#include "toolkit/lookup/UTransfomUtil.h"

#include <cmath>

namespace Assets::Scripts::UUtility {

float UTransfomUtil::getRotaion(const engine::Transform& pTransform) {
  float angle = std::fmod(pTransform.localRotation(), 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;  // -1e-7 + 360 rounds up to 360
}

}  // namespace Assets::Scripts::UUtility
