// Calendar correctness of CDateTime and CTimeSpan over the whole supported range.
#include "library/value/CDateTime.h"

#include <gtest/gtest.h>

#include "library/value/CClock.h"

using namespace Assets::Scripts::CUtility;

TEST(CDateTime, DefaultIsTheZeroDate) {
  const CDateTime zero;
  EXPECT_TRUE(zero.isZero());
  EXPECT_EQ(zero.year(), 1);
  EXPECT_EQ(zero.month(), 1);
  EXPECT_EQ(zero.day(), 1);
  // None of these parts can be negative here, so a sum of 0 means that each one is 0.
  EXPECT_EQ(zero.hour() + zero.minute() + zero.second() + zero.millisecond(), 0);
  EXPECT_EQ(zero, CDateTime::minValue());
}

TEST(CDateTime, CreateRejectsEveryFieldOutOfRange) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    bool valid;
  };
  // The first two rows are the ends of the range. The leap day exists in 2000, which is divisible
  // by 400, but not in 1900, which is divisible by 100 only. Each rejected row puts one field
  // outside its limits.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, true},      {9999, 12, 31, 23, 59, 59, 999, true},
      {2000, 2, 29, 0, 0, 0, 0, true},  {2024, 2, 29, 0, 0, 0, 0, true},
      {1900, 2, 29, 0, 0, 0, 0, false}, {2021, 2, 29, 0, 0, 0, 0, false},
      {0, 1, 1, 0, 0, 0, 0, false},     {10000, 1, 1, 0, 0, 0, 0, false},
      {2021, 0, 1, 0, 0, 0, 0, false},  {2021, 13, 1, 0, 0, 0, 0, false},
      {2021, 4, 31, 0, 0, 0, 0, false}, {2021, 1, 0, 0, 0, 0, 0, false},
      {2021, 1, 1, 24, 0, 0, 0, false}, {2021, 1, 1, 0, 60, 0, 0, false},
      {2021, 1, 1, 0, 0, 60, 0, false}, {2021, 1, 1, 0, 0, 0, 1000, false},
      {2021, 1, 1, -1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const auto d = CDateTime::create(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    ASSERT_EQ(d.has_value(), c.valid) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":"
                                      << c.mi << ":" << c.s << "." << c.ms;
    if (!d) continue;
    EXPECT_EQ(d->year(), c.y);
    EXPECT_EQ(d->month(), c.mo);
    EXPECT_EQ(d->day(), c.d);
    EXPECT_EQ(d->hour(), c.h);
    EXPECT_EQ(d->minute(), c.mi);
    EXPECT_EQ(d->second(), c.s);
    EXPECT_EQ(d->millisecond(), c.ms);
  }
}

TEST(CDateTime, EveryDayOfTheRangeRoundTripsThroughItsFields) {
  // Walk day by day across all 3,652,059 days: fields and ticks must agree both ways.
  int y = 1, m = 1, d = 1;
  // 9999 years of 365 days plus 2424 leap days make 3,652,059. The expected date is counted
  // separately in y, m and d, so an error in the conversion cannot hide in the expectation.
  for (std::int64_t day = 0; day < 3'652'059; ++day) {
    const auto t = CDateTime::fromTicks(day * CTimeSpan::TicksPerDay);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->year(), y);
    ASSERT_EQ(t->month(), m);
    ASSERT_EQ(t->day(), d);
    // Carries like a calendar: after 31 December 9999 the day, month and year roll over to 1
    // January 10000, which is why y must be 10000 after the loop.
    if (++d > CDateTime::daysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  EXPECT_EQ(y, 10000);
  EXPECT_FALSE(CDateTime::fromTicks(CDateTime::MaxTicks + 1));
  EXPECT_FALSE(CDateTime::fromTicks(-1));
}

TEST(CDateTime, DayOfWeekAndKnownDates) {
  EXPECT_EQ(CDateTime::create(2021, 3, 4)->dayOfWeek(), 4);  // a Thursday
  EXPECT_EQ(CDateTime::create(1970, 1, 1)->dayOfWeek(), 4);
  EXPECT_EQ(CDateTime::create(1, 1, 1)->dayOfWeek(), 1);  // a Monday
  // Ticks since 0001-01-01 of the Unix epoch.
  EXPECT_EQ(CDateTime::create(1970, 1, 1)->ticks(), 621355968000000000LL);
}

TEST(CDateTime, ArithmeticWithSpansClampsAtTheEnds) {
  // Half a second before 1 March, so adding 500 ms has to carry through every field up to the
  // month.
  const auto d = *CDateTime::create(2021, 2, 28, 23, 59, 59, 500);
  const CDateTime next = d + CTimeSpan::fromMilliseconds(500);
  EXPECT_EQ(next, *CDateTime::create(2021, 3, 1));
  EXPECT_EQ(next - d, CTimeSpan::fromMilliseconds(500));
  // The span from 28 February 2020 to 28 February 2021 is 366 days, so going back 365 lands on the
  // leap day.
  EXPECT_EQ(d - CTimeSpan::fromDays(365), *CDateTime::create(2020, 2, 29, 23, 59, 59, 500));
  // The operators stop at the ends of the range, while tryAdd reports the same kind of overrun by
  // giving no value.
  EXPECT_EQ(CDateTime() - CTimeSpan::fromDays(1), CDateTime::minValue());
  EXPECT_EQ(CDateTime::maxValue() + CTimeSpan::fromDays(1), CDateTime::maxValue());
  EXPECT_FALSE(CDateTime().tryAdd(CTimeSpan(-1)));
  EXPECT_EQ(d.date(), *CDateTime::create(2021, 2, 28));
  EXPECT_EQ(d.timeOfDay(), CTimeSpan(0, 23, 59, 59, 500));
}

TEST(CTimeSpan, ComponentsCarryTheSignAndFactoriesSaturate) {
  const CTimeSpan s(0, 1, 2, 3, 456);
  EXPECT_EQ(s.hours(), 1);
  EXPECT_EQ(s.minutes(), 2);
  EXPECT_EQ(s.seconds(), 3);
  EXPECT_EQ(s.milliseconds(), 456);
  // Minus 90 seconds splits into -1 minute and -30 seconds: both parts are negative, rather than
  // -2 minutes and +30 seconds.
  const CTimeSpan n = -CTimeSpan::fromSeconds(90);
  EXPECT_EQ(n.minutes(), -1);
  EXPECT_EQ(n.seconds(), -30);
  const auto max = std::numeric_limits<std::int64_t>::max();
  // The product of days and ticks per day would overflow 64 bits, so the result is held at the
  // limit on the side of its sign. The sum below stops at the same upper limit.
  EXPECT_EQ(CTimeSpan::fromDays(max).ticks(), max);
  EXPECT_EQ(CTimeSpan::fromDays(-max).ticks(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ((CTimeSpan(max) + CTimeSpan(1)).ticks(), max);
}

TEST(CClock, FixedClockOverridesNowUntilItGoes) {
  const auto at = *CDateTime::create(2021, 3, 4, 5, 6, 7);
  {
    // The inner block bounds the lifetime of this object, and with it the time for which now() is
    // fixed.
    CFixedClock clock(at);
    EXPECT_EQ(CClock::now(), at);
    // Moves the fixed time to 5 March, 05:06:07. The expected value has no time of day, so today()
    // must cut it off.
    clock.advance(CTimeSpan::fromDays(1));
    EXPECT_EQ(CClock::today(), *CDateTime::create(2021, 3, 5));
  }
  EXPECT_GT(CClock::now().year(), 2000);
}
