// CMathUtil's formulas.
#include "library/math/CMathUtil.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <string>

#include "library/log/CDebugMode.h"

namespace Assets::Scripts::CUtility {

namespace {

// Wraps the standard math functions for callers that work in degrees, and adds decimal rounding
// and a checked conversion to int. The trigonometry passes through toRadians or toAngle, while
// round and floor scale by this power of ten, cut at 9 digits, and divide back.
float powerOfTen(int pDigits) {
  float f = 1;
  for (int i = 0; i < (pDigits > 9 ? 9 : pDigits); ++i) f *= 10;
  return f;
}

}  // namespace

double CMathUtil::sin(double pDegrees) { return std::sin(toRadians(pDegrees)); }
double CMathUtil::cos(double pDegrees) { return std::cos(toRadians(pDegrees)); }
double CMathUtil::toRadians(double pDegrees) { return pDegrees * 2 * std::numbers::pi / 360; }
double CMathUtil::toAngle(double pRadians) { return pRadians * 180 / std::numbers::pi; }
double CMathUtil::asin(double pValue) { return toAngle(std::asin(pValue)); }

float CMathUtil::round(float pFloat, int pDigitAfterPoint) {
  if (pDigitAfterPoint <= 0) return pFloat;
  const float factor = powerOfTen(pDigitAfterPoint);
  // nearbyint follows the current rounding mode, by default ties to even: 0.125 to 2 digits
  // becomes 12.5, 12, then 0.12.
  return static_cast<float>(std::nearbyint(pFloat * factor) / factor);
}

float CMathUtil::floor(float pFloat, int pDigitAfterPoint) {
  if (pDigitAfterPoint <= 0) return pFloat;
  const float factor = powerOfTen(pDigitAfterPoint);
  // Negative values move away from zero: -1.25 to 1 digit gives -1.3.
  return static_cast<float>(std::floor(pFloat * factor) / factor);
}

float CMathUtil::getLength(float pX1, float pY1, float pX2, float pY2) {
  return std::hypot(pX2 - pX1, pY2 - pY1);
}

bool CMathUtil::isFloatNearEqual(float pFloat1, float pFloat2, float pMicsAmount) {
  return std::fabs(pFloat1 - pFloat2) < pMicsAmount;
}

int CMathUtil::getIntFloor(double pOrigin) {
  const double f = std::floor(pOrigin);
  // NaN fails both comparisons, so it too skips the cast, which would be undefined for it.
  if (f >= INT_MIN && f <= INT_MAX) return static_cast<int>(f);
  CDebugMode::checkThrowDevelopNewError(
      "[Error] CMathUtil.getIntFloor: " + std::to_string(pOrigin) +
      " is outside the 32-bit integer range");
  // Tested before the sign, since NaN < 0 is false and would give INT_MAX.
  if (std::isnan(f)) return 0;
  return f < 0 ? INT_MIN : INT_MAX;
}

}  // namespace Assets::Scripts::CUtility
