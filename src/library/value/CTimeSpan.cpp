// Saturating construction and arithmetic of CTimeSpan.
#include "library/value/CTimeSpan.h"

namespace Assets::Scripts::CUtility {

namespace {

// Keeps duration arithmetic inside the 64-bit tick range by clamping to kMax or kMin. The
// constructor and the binary operators go through the two helpers; unary minus handles kMin
// itself.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t saturatingAdd(std::int64_t pA, std::int64_t pB) {
  std::int64_t r = 0;
  // Only operands of the same sign can overflow, so the sign of pB alone picks the limit.
  if (__builtin_add_overflow(pA, pB, &r)) return pB > 0 ? kMax : kMin;
  return r;
}

std::int64_t saturatingMul(std::int64_t pA, std::int64_t pB) {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(pA, pB, &r)) return (pA < 0) != (pB < 0) ? kMin : kMax;
  return r;
}

}  // namespace

CTimeSpan::CTimeSpan(std::int64_t pDays, std::int64_t pHours, std::int64_t pMinutes,
                     std::int64_t pSeconds, std::int64_t pMilliseconds) {
  std::int64_t t = saturatingMul(pDays, TicksPerDay);
  t = saturatingAdd(t, saturatingMul(pHours, TicksPerHour));
  t = saturatingAdd(t, saturatingMul(pMinutes, TicksPerMinute));
  t = saturatingAdd(t, saturatingMul(pSeconds, TicksPerSecond));
  mTicks = saturatingAdd(t, saturatingMul(pMilliseconds, TicksPerMillisecond));
}

CTimeSpan CTimeSpan::operator+(CTimeSpan pOther) const {
  return CTimeSpan(saturatingAdd(mTicks, pOther.mTicks));
}

CTimeSpan CTimeSpan::operator-(CTimeSpan pOther) const {
  // kMin has no positive counterpart, so its negation is added in two parts, kMax and then 1: a
  // left side of -5 gives kMax - 4.
  if (pOther.mTicks == kMin) return CTimeSpan(saturatingAdd(saturatingAdd(mTicks, kMax), 1));
  return CTimeSpan(saturatingAdd(mTicks, -pOther.mTicks));
}

CTimeSpan CTimeSpan::operator-() const { return CTimeSpan(mTicks == kMin ? kMax : -mTicks); }

}  // namespace Assets::Scripts::CUtility
