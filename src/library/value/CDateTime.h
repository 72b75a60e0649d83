// The library's date-time: a local calendar date and time of day without zone, from
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999 in 100 ns ticks, independent of time_t.
// Default-constructed it is the zero date 0001-01-01 00:00:00.000, what failed date operations
// give.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "library/value/CTimeSpan.h"

namespace Assets::Scripts::CUtility {

class CDateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059LL * CTimeSpan::TicksPerDay - 1;

  constexpr CDateTime() = default;

  // Validated construction: nullopt for a field out of range (month 13, 30 February, year 0).
  static std::optional<CDateTime> create(int pYear, int pMonth, int pDay, int pHour = 0,
                                         int pMinute = 0, int pSecond = 0, int pMillisecond = 0);
  static std::optional<CDateTime> fromTicks(std::int64_t pTicks);
  static bool isValid(int pYear, int pMonth, int pDay, int pHour = 0, int pMinute = 0,
                      int pSecond = 0, int pMillisecond = 0);
  static bool isLeapYear(int pYear);
  static int daysInMonth(int pYear, int pMonth);  // 0 for a month outside 1..12

  static constexpr CDateTime minValue() { return CDateTime(); }
  static constexpr CDateTime maxValue() { return CDateTime(MaxTicks); }
  // The system clock in local time, to the millisecond. Code that must be testable reads
  // CClock::now() instead, which tests can set.
  static CDateTime now();

  constexpr std::int64_t ticks() const { return mTicks; }
  constexpr bool isZero() const { return mTicks == 0; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(mTicks / CTimeSpan::TicksPerHour % 24); }
  int minute() const { return static_cast<int>(mTicks / CTimeSpan::TicksPerMinute % 60); }
  int second() const { return static_cast<int>(mTicks / CTimeSpan::TicksPerSecond % 60); }
  int millisecond() const {
    return static_cast<int>(mTicks / CTimeSpan::TicksPerMillisecond % 1000);
  }
  int dayOfWeek() const;  // 0 = Sunday ... 6 = Saturday
  CDateTime date() const { return CDateTime(mTicks - mTicks % CTimeSpan::TicksPerDay); }
  CTimeSpan timeOfDay() const { return CTimeSpan(mTicks % CTimeSpan::TicksPerDay); }

  // nullopt when the result would leave the supported range.
  std::optional<CDateTime> tryAdd(CTimeSpan pSpan) const;
  // Clamps to minValue() / maxValue() at the ends of the range.
  CDateTime operator+(CTimeSpan pSpan) const;
  CDateTime operator-(CTimeSpan pSpan) const;
  CTimeSpan operator-(CDateTime pOther) const { return CTimeSpan(mTicks - pOther.mTicks); }

  constexpr auto operator<=>(const CDateTime&) const = default;

 private:
  constexpr explicit CDateTime(std::int64_t pTicks) : mTicks(pTicks) {}
  struct Civil {
    int year, month, day;
  };
  Civil civil() const;

  std::int64_t mTicks = 0;
};

}  // namespace Assets::Scripts::CUtility
