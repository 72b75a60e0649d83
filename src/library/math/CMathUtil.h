// Degree-based trigonometry, decimal rounding and float comparison.
#pragma once

namespace Assets::Scripts::CUtility {

class CMathUtil {
 public:
  static double sin(double pDegrees);
  static double cos(double pDegrees);
  static double toRadians(double pDegrees);
  static double toAngle(double pRadians);
  static double asin(double pValue);  // in degrees

  // Rounded to pDigitAfterPoint decimals, a half to the even neighbour; 0 or fewer digits
  // give the value unchanged, more than 9 count as 9.
  static float round(float pFloat, int pDigitAfterPoint);
  // Rounded down to pDigitAfterPoint decimals; the same digit rules.
  static float floor(float pFloat, int pDigitAfterPoint);

  static float getLength(float pX1, float pY1, float pX2, float pY2);
  static bool isFloatNearEqual(float pFloat1, float pFloat2, float pMicsAmount = 0.01f);
  // Rounded down as a 32-bit integer. A value outside that range (or NaN) is reported
  // through CDebugMode and clamped (NaN gives 0).
  static int getIntFloor(double pOrigin);
};

}  // namespace Assets::Scripts::CUtility
