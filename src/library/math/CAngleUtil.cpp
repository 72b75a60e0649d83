// CAngleUtil's formulas.
#include "library/math/CAngleUtil.h"

#include <algorithm>
#include <cmath>

#include "library/math/CMathUtil.h"

namespace Assets::Scripts::CUtility {

// Turns points into headings and headings into unit vectors or clockwise degrees; trigonometry and
// length come from CMathUtil, and no state is kept.
float CAngleUtil::toClockwise(float pAntiClockwise) {
  return pAntiClockwise < 0 ? -pAntiClockwise : 360 - pAntiClockwise;
}

CPoint CAngleUtil::getXY_PercentFromAngle(float pAngle) {
  return CPoint(static_cast<float>(-CMathUtil::sin(pAngle)),
                static_cast<float>(CMathUtil::cos(pAngle)));
}

float CAngleUtil::getAngle(float pX1, float pY1, float pX2, float pY2) {
  const float dx = pX2 - pX1;
  const float dy = pY2 - pY1;
  const float length = CMathUtil::getLength(pX1, pY1, pX2, pY2);
  // Clamped against rounding just past 1; NaN (equal points) stays NaN.
  auto a = static_cast<float>(CMathUtil::toAngle(std::acos(std::clamp(dx / length, -1.0f, 1.0f))));
  // acos covers only 0 to 180, so the sign of dy picks the half-plane: straight down gives 90,
  // then -90, then -180.
  if (dy < 0) a = -a;
  return a - 90;
}

}  // namespace Assets::Scripts::CUtility
