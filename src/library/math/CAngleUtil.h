// Angles in degrees measured from straight up, growing anticlockwise.
#pragma once

#include "library/math/CPoint.h"

namespace Assets::Scripts::CUtility {

class CAngleUtil {
 public:
  // A negative angle negated; otherwise 360 minus the angle (0 gives 360).
  static float toClockwise(float pAntiClockwise);
  // The unit direction (-sin, cos) of the angle.
  static CPoint getXY_PercentFromAngle(float pAngle);
  // The direction from point 1 to point 2: +y gives 0, +x gives -90, -x gives 90, -y gives
  // -180; results lie in (-270, 90]. Equal points give NaN.
  static float getAngle(float pX1, float pY1, float pX2, float pY2);
  static float getAngle(const CPoint& pPoint1, const CPoint& pPoint2) {
    return getAngle(pPoint1.X, pPoint1.Y, pPoint2.X, pPoint2.Y);
  }
};

}  // namespace Assets::Scripts::CUtility
