// A signed duration counted in 100-nanosecond ticks, the unit CDateTime uses. Factories
// saturate instead of overflowing, so no input can make a span undefined.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Assets::Scripts::CUtility {

class CTimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr CTimeSpan() = default;
  constexpr explicit CTimeSpan(std::int64_t pTicks) : mTicks(pTicks) {}
  // Components may be of any sign and size; the sum saturates at the tick range.
  CTimeSpan(std::int64_t pDays, std::int64_t pHours, std::int64_t pMinutes, std::int64_t pSeconds,
            std::int64_t pMilliseconds = 0);

  static CTimeSpan fromDays(std::int64_t pDays) { return CTimeSpan(pDays, 0, 0, 0, 0); }
  static CTimeSpan fromHours(std::int64_t pHours) { return CTimeSpan(0, pHours, 0, 0, 0); }
  static CTimeSpan fromMinutes(std::int64_t pMinutes) { return CTimeSpan(0, 0, pMinutes, 0, 0); }
  static CTimeSpan fromSeconds(std::int64_t pSeconds) { return CTimeSpan(0, 0, 0, pSeconds, 0); }
  static CTimeSpan fromMilliseconds(std::int64_t pMs) { return CTimeSpan(0, 0, 0, 0, pMs); }

  constexpr std::int64_t ticks() const { return mTicks; }
  // Components carry the span's sign: -90 s has minutes() == -1 and seconds() == -30.
  constexpr std::int64_t days() const { return mTicks / TicksPerDay; }
  constexpr int hours() const { return static_cast<int>(mTicks / TicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(mTicks / TicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(mTicks / TicksPerSecond % 60); }
  constexpr int milliseconds() const {
    return static_cast<int>(mTicks / TicksPerMillisecond % 1000);
  }
  constexpr double totalSeconds() const {
    return static_cast<double>(mTicks) / static_cast<double>(TicksPerSecond);
  }
  constexpr double totalMilliseconds() const {
    return static_cast<double>(mTicks) / static_cast<double>(TicksPerMillisecond);
  }

  // Saturating arithmetic.
  CTimeSpan operator+(CTimeSpan pOther) const;
  CTimeSpan operator-(CTimeSpan pOther) const;
  CTimeSpan operator-() const;

  constexpr auto operator<=>(const CTimeSpan&) const = default;

 private:
  std::int64_t mTicks = 0;
};

}  // namespace Assets::Scripts::CUtility
