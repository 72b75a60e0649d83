// Calendar arithmetic of CDateTime (proleptic Gregorian, days counted from 0001-01-01)
// and the local system time.
#include "library/value/CDateTime.h"

#include <chrono>
#include <ctime>

namespace Assets::Scripts::CUtility {

namespace {

// Days from 0001-01-01 to the given civil date (valid dates only).
std::int64_t daysFromCivil(int pYear, int pMonth, int pDay) {
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day falls at the year's end.
  const int y = pYear - (pMonth <= 2 ? 1 : 0);
  const int era = y / 400;  // y >= 0 for every supported date
  const int yoe = y - era * 400;
  const int mp = (pMonth + 9) % 12;
  // The month lengths from March on repeat as 31, 30, 31, 30, 31, and this formula sums them: mp 1
  // (April) gives 155 / 5 = 31 days before it, mp 2 (May) gives 308 / 5 = 61.
  const int doy = (153 * mp + 2) / 5 + pDay - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 306 days from 0000-03-01 to 0001-01-01.
  return static_cast<std::int64_t>(era) * 146097 + doe - 306;
}

}  // namespace

bool CDateTime::isLeapYear(int pYear) {
  return (pYear % 4 == 0 && pYear % 100 != 0) || pYear % 400 == 0;
}

int CDateTime::daysInMonth(int pYear, int pMonth) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (pMonth < 1 || pMonth > 12) return 0;
  return pMonth == 2 && isLeapYear(pYear) ? 29 : kDays[pMonth - 1];
}

bool CDateTime::isValid(int pYear, int pMonth, int pDay, int pHour, int pMinute, int pSecond,
                        int pMillisecond) {
  return pYear >= 1 && pYear <= 9999 && pMonth >= 1 && pMonth <= 12 && pDay >= 1 &&
         pDay <= daysInMonth(pYear, pMonth) && pHour >= 0 && pHour <= 23 && pMinute >= 0 &&
         pMinute <= 59 && pSecond >= 0 && pSecond <= 59 && pMillisecond >= 0 && pMillisecond <= 999;
}

std::optional<CDateTime> CDateTime::create(int pYear, int pMonth, int pDay, int pHour, int pMinute,
                                           int pSecond, int pMillisecond) {
  if (!isValid(pYear, pMonth, pDay, pHour, pMinute, pSecond, pMillisecond)) return std::nullopt;
  // The tick constants are 64-bit, so each product is computed in 64 bits although the fields are
  // int.
  return CDateTime(daysFromCivil(pYear, pMonth, pDay) * CTimeSpan::TicksPerDay +
                   pHour * CTimeSpan::TicksPerHour + pMinute * CTimeSpan::TicksPerMinute +
                   pSecond * CTimeSpan::TicksPerSecond +
                   pMillisecond * CTimeSpan::TicksPerMillisecond);
}

std::optional<CDateTime> CDateTime::fromTicks(std::int64_t pTicks) {
  if (pTicks < 0 || pTicks > MaxTicks) return std::nullopt;
  return CDateTime(pTicks);
}

CDateTime CDateTime::now() {
  using namespace std::chrono;
  const auto tp = system_clock::now();
  const std::time_t t = system_clock::to_time_t(tp);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000;
  // tm counts years from 1900 and months from 0. A leap second (60) would fail validation, so it
  // is held at 59.
  return create(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ms < 0 ? 0 : ms))
      .value_or(CDateTime());
}

CDateTime::Civil CDateTime::civil() const {
  // Shift to days since 0000-03-01 so that leap days end each 400-year era.
  const std::int64_t z = mTicks / CTimeSpan::TicksPerDay + 306;
  const std::int64_t era = z / 146097;
  const auto doe = static_cast<int>(z - era * 146097);
  // The corrections take out leap days before the division by 365, so the last day of a four-year
  // group stays in its year: doe 1460 gives (1460 - 1) / 365 = 3, where 1460 / 365 would give 4.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula in daysFromCivil: doy 30 gives 152 / 153 = 0, so 31 March, and
  // doy 31 gives 157 / 153 = 1, so 1 April.
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  const int y = static_cast<int>(era) * 400 + yoe + (m <= 2 ? 1 : 0);
  return {y, m, d};
}

int CDateTime::year() const { return civil().year; }
int CDateTime::month() const { return civil().month; }
int CDateTime::day() const { return civil().day; }

int CDateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((mTicks / CTimeSpan::TicksPerDay + 1) % 7);
}

std::optional<CDateTime> CDateTime::tryAdd(CTimeSpan pSpan) const {
  std::int64_t r = 0;
  // A plain signed addition could overflow, which is undefined; the calendar range is checked
  // afterwards, in fromTicks.
  if (__builtin_add_overflow(mTicks, pSpan.ticks(), &r)) return std::nullopt;
  return fromTicks(r);
}

CDateTime CDateTime::operator+(CTimeSpan pSpan) const {
  if (auto r = tryAdd(pSpan)) return *r;
  // The starting tick count is never negative, so the sign of the span tells which end was passed.
  return pSpan.ticks() < 0 ? minValue() : maxValue();
}

CDateTime CDateTime::operator-(CTimeSpan pSpan) const { return *this + (-pSpan); }

}  // namespace Assets::Scripts::CUtility
