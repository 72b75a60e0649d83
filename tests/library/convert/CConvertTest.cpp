// CConvert: typed conversions with their defaults and error lines, culture-aware texts,
// hostile input, and the shared date and time-span forms.
#include "library/convert/CConvert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Checks the conversions by feeding them tables of values and comparing both the result and the
// number of log lines. A CLogCapture collects those lines, a CCultureScope sets the number signs
// and a CFixedClock sets the current date, each for the block it is declared in. Later tests go
// beyond tables: one compares the choice of date pattern with real regular expressions, another
// feeds in random texts and checks that the conversions agree with one another. The width must be
// defined before pcre2.h is included, since it selects the 8-bit functions behind the plain pcre2
// names.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "library/convert/CCulture.h"
#include "library/convert/CDateTimeText.h"
#include "library/convert/CNumberText.h"
#include "library/log/CLog.h"
#include "library/value/CClock.h"

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Dereferences the result of create without a check, so callers must pass a date and time that
// exist.
CDateTime date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *CDateTime::create(y, mo, d, h, mi, s, ms);
}

}  // namespace

TEST(CConvertToInt, ConvertsOrGivesTheDefault) {
  struct Case {
    CValue value;
    std::int32_t expected;
    bool logs;
  };
  // Numbers round to the nearest integer with halves going to the even one: 12.5 gives 12, 13.5
  // gives 14 and -2.5 gives -2. The text "12.5" is refused instead, because a text must already be
  // an integer. An empty CValue also gives the default, but as a normal case without an error
  // line.
  const Case cases[] = {
      {std::string("12"), 12, false},
      {std::string("  -12\t"), -12, false},
      {std::string("+7"), 7, false},
      {std::string("12.5"), -1, true},
      {std::string(""), -1, true},
      {std::string("   "), -1, true},
      {std::string("1 2"), -1, true},
      {std::string("0x10"), -1, true},
      {std::string("2147483647"), 2147483647, false},
      {std::string("-2147483648"), std::numeric_limits<std::int32_t>::min(), false},
      {std::string("2147483648"), -1, true},
      {std::string(400, '9'), -1, true},
      {std::string("\xff\xfe\x80"), -1, true},
      {12.5, 12, false},
      {13.5, 14, false},
      {-2.5, -2, false},
      {2.4f, 2, false},
      {std::numeric_limits<double>::quiet_NaN(), -1, true},
      {1e300, -1, true},
      {true, 1, false},
      {std::int64_t{1} << 40, -1, true},
      {std::uint64_t{5}, 5, false},
      {date(2021, 1, 1), -1, true},
      {CValue{}, -1, false},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so the count below belongs to this value alone.
    CLogCapture capture;
    EXPECT_EQ(CConvert::toInt(c.value, -1), c.expected)
        << valueKindName(c.value) << " " << CConvert::toString(c.value);
    EXPECT_THAT(capture.err(), SizeIs(c.logs ? 1 : 0)) << CConvert::toString(c.value);
    EXPECT_THAT(capture.out(), SizeIs(0));
  }
}

TEST(CConvertToInt, ErrorLineNamesTheOperationAndTheValue) {
  CLogCapture capture;
  EXPECT_EQ(CConvert::toInt("12.5", 7), 7);
  ASSERT_THAT(capture.err(), SizeIs(1));
  EXPECT_EQ(capture.err()[0], "[Error] CConvert.toInt: cannot convert the String '12.5' to Int32");
  // The missing value leaves the count at 1, which is why the huge text below is found at index 1.
  EXPECT_EQ(CConvert::toInt(CValue{}, 9), 9);
  EXPECT_THAT(capture.err(), SizeIs(1));
  // A huge text is cut short in the line.
  CConvert::toInt(std::string(100'000, 'z'));
  EXPECT_LT(capture.err()[1].size(), 200u);
}

TEST(CConvertNarrowTargets, CheckTheirRanges) {
  CLogCapture capture;
  EXPECT_EQ(CConvert::toByte(300, 1), 1);
  EXPECT_EQ(CConvert::toByte(-1, 1), 1);
  EXPECT_EQ(CConvert::toByte("255"), 255);
  // A minus sign is not refused as such for an unsigned target; what counts is whether the value
  // fits, and -0 is 0.
  EXPECT_EQ(CConvert::toByte("-0"), 0);
  EXPECT_EQ(CConvert::toSByte("-128"), -128);
  EXPECT_EQ(CConvert::toSByte(128, 3), 3);
  EXPECT_EQ(CConvert::toShort("-32768"), -32768);
  EXPECT_EQ(CConvert::toShort(32767.5, 3), 3);  // rounds to 32768, out of range
  EXPECT_EQ(CConvert::toLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(CConvert::toLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(CConvert::toLong("9223372036854775808", 3), 3);
  // This double is exactly 2 to the 63rd, one more than the largest Int64, so a range check that
  // compares with the maximum rounded to a double would let it through.
  EXPECT_EQ(CConvert::toLong(9.2233720368547758e18, 3), 3);
  EXPECT_EQ(CConvert::toLong(std::numeric_limits<std::uint64_t>::max(), 3), 3);
  // One line for each refused call: 300, -1, 128, 32767.5 and the three Int64 values that are too
  // large.
  EXPECT_THAT(capture.err(), SizeIs(7));
}

TEST(CConvertFloating, ParsesAndFormatsTheInvariantCulture) {
  CLogCapture capture;
  // Blanks are trimmed, the comma is skipped as a group separator and the exponent applies last:
  // 1234.5 times 10 is 12345.
  EXPECT_EQ(CConvert::toDouble(" 1,234.5e1 "), 12345.0);
  EXPECT_EQ(CConvert::toDouble(".5"), 0.5);
  EXPECT_EQ(CConvert::toDouble("5."), 5.0);
  EXPECT_EQ(CConvert::toDouble("-1E-3"), -0.001);
  EXPECT_TRUE(std::isinf(CConvert::toDouble("-Infinity")));
  EXPECT_TRUE(std::isnan(CConvert::toDouble("nan")));
  EXPECT_EQ(CConvert::toFloat("0.1"), 0.1f);
  EXPECT_EQ(CConvert::toDouble(CValue{}, 1.5f), 1.5);
  // A double too large for float becomes infinity and is not an error, unlike the integer targets,
  // which refuse what does not fit.
  EXPECT_EQ(CConvert::toFloat(1e300), std::numeric_limits<float>::infinity());
  EXPECT_THAT(capture.err(), SizeIs(0));
  // Covers missing digits, a group separator with no digit before it, repeated points or signs, a
  // hexadecimal form, a value beyond double and a byte pair that is not UTF-8. Each adds one error
  // line, 14 in all.
  for (const char* bad : {"", " ", ".", "e5", "1e", "1e+", "1..2", ",5", "1.2.3", "--1", "1-",
                          "1e400", "0x1p3", "\xc3\x28"}) {
    EXPECT_EQ(CConvert::toDouble(bad, 9.0f), 9.0) << bad;
  }
  EXPECT_THAT(capture.err(), SizeIs(14));
  // Too small is treated differently from too large: the value sinks to 0 and is accepted, whereas
  // "1e400" above gives the default.
  EXPECT_EQ(CConvert::toDouble("1e-400"), 0.0);
}

TEST(CConvertToString, GivesTheOrdinaryTextForms) {
  struct Case {
    CValue value;
    std::string text;
  };
  // Plain digits are used from 0.0001 up to 1e14; 1e15 and 0.00001 switch to an exponent with a
  // sign and at least two digits. A float is written with the digits a float needs, so 0.1f gives
  // "0.1" and not its longer double expansion. A date shows milliseconds when they are not zero.
  const Case cases[] = {
      {true, "True"},
      {false, "False"},
      {std::int8_t{-5}, "-5"},
      {std::uint8_t{200}, "200"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-0.25f, "-0.25"},
      {0.1f, "0.1"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.25e-7, "1.25E-07"},
      {-0.000123, "-0.000123"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.0, "0"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::string("text"), "text"},
      {date(2021, 3, 4, 5, 6, 7), "2021-03-04 05:06:07"},
      {date(2021, 3, 4, 5, 6, 7, 89), "2021-03-04 05:06:07.089"},
  };
  for (const auto& c : cases) EXPECT_EQ(CConvert::toString(c.value), c.text);
  EXPECT_EQ(CConvert::toString(CValue{}), "");
  EXPECT_EQ(CConvert::toString(CValue{}, "x"), "x");
}

TEST(CConvertToString, FloatingTextsReadBackExactly) {
  // Compared with exact equality, so a text that drops a digit needed to identify the value fails.
  // The largest and the smallest positive double test both ends of the exponent range.
  for (double d : {0.1, 1.0 / 3.0, 123456.789, -9.87654321e-12, 6.02214076e23,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
    EXPECT_EQ(CConvert::toDouble(CConvert::toString(d)), d) << CConvert::toString(d);
  }
  // 16777217 is 2 to the 24th plus 1, which a float cannot hold; the literal is already 16777216
  // before it is converted.
  for (float f : {0.1f, 1.0f / 3.0f, 16777217.0f, std::numeric_limits<float>::min()}) {
    EXPECT_EQ(CConvert::toFloat(CConvert::toString(f)), f) << CConvert::toString(f);
  }
}

TEST(CConvertCulture, DecimalCommaCultureWritesAndReadsItsOwnTexts) {
  // The three texts are the decimal separator, the group separator and the negative sign, in that
  // order.
  CCultureScope scope(CCulture{",", ".", "-"});
  CLogCapture capture;
  EXPECT_EQ(CConvert::toString(1234.5), "1234,5");
  EXPECT_EQ(CConvert::toString(-0.001f), "-0,001");
  EXPECT_EQ(CConvert::toString(1e-7), "1E-07");
  // Point and comma swap their roles here: the point is skipped as a group separator and the comma
  // starts the fraction.
  EXPECT_EQ(CConvert::toDouble("1.234,5"), 1234.5);
  EXPECT_EQ(CConvert::toDouble(CConvert::toString(0.3)), 0.3);
  EXPECT_EQ(CConvert::toFloat("2,5"), 2.5f);
  // The comma is the decimal separator in this culture, so "1,5" is a fraction and is refused as
  // an integer; that is the one error line counted below.
  EXPECT_EQ(CConvert::toInt("1,5", 4), 4);
  EXPECT_THAT(capture.err(), SizeIs(1));
}

TEST(CConvertCulture, OtherNegativeSignsAndSeparatorsAreHonoured) {
  // A minus sign of its own (U+2212) and a no-break space between groups.
  CCultureScope scope(CCulture{",", "\u00a0", "\u2212"});
  EXPECT_EQ(CConvert::toString(-12), "\u221212");
  EXPECT_EQ(CConvert::toInt("\u221212"), -12);
  // The ASCII hyphen is still read as a minus although the culture has a sign of its own.
  EXPECT_EQ(CConvert::toInt("-12"), -12);
  EXPECT_EQ(CConvert::toDouble("1\u00a0000,5"), 1000.5);
  // Both the number and its exponent are negative, so reading back must cope with the minus in
  // either place.
  EXPECT_EQ(CConvert::toDouble(CConvert::toString(-2.5e-9)), -2.5e-9);
}

TEST(CConvertObjectToBool, AcceptsBooleanTextsAndNumbers) {
  CLogCapture capture;
  EXPECT_TRUE(CConvert::objectToBool("true"));
  EXPECT_TRUE(CConvert::objectToBool(" TRUE "));
  // The default is true here and for 0.0 below, so a false result shows that the value was really
  // converted.
  EXPECT_FALSE(CConvert::objectToBool("False", true));
  EXPECT_TRUE(CConvert::objectToBool(2));
  EXPECT_FALSE(CConvert::objectToBool(0.0, true));
  EXPECT_THAT(capture.err(), SizeIs(0));
  // The text "1" is not a boolean text: the true comes from the default, and the call adds one of
  // the three error lines counted below. The others come from "yes" and the date.
  EXPECT_TRUE(CConvert::objectToBool("1", true));
  EXPECT_FALSE(CConvert::objectToBool("yes"));
  EXPECT_FALSE(CConvert::objectToBool(date(2021, 1, 1)));
  EXPECT_THAT(capture.err(), SizeIs(3));
  EXPECT_TRUE(CConvert::objectToBool(CValue{}, true));
}

TEST(CConvertBooleans, IntAndStringForms) {
  EXPECT_EQ(CConvert::boolToInt(true), 1);
  EXPECT_EQ(CConvert::boolToInt(false), 0);
  EXPECT_TRUE(CConvert::intToBool(1));
  // Only 1 counts as true, unlike objectToBool, where the number 2 is true as well.
  for (int i : {0, 2, -1}) EXPECT_FALSE(CConvert::intToBool(i));
  // This method has rules of its own: case is ignored and "1" and "00001" are accepted, but "01"
  // is not. Blanks are not trimmed, so " true" is false here while objectToBool takes " TRUE ".
  for (const char* t : {"True", "true", "TRUE", "tRuE", "1", "00001"})
    EXPECT_TRUE(CConvert::stringToBool(t)) << t;
  for (const char* t : {"01", " true", "1 ", "", "false", "yes"})
    EXPECT_FALSE(CConvert::stringToBool(t)) << t;
  EXPECT_FALSE(CConvert::stringToBool(std::nullopt));
}

TEST(CConvertTryConvert, ReportsWithoutLogging) {
  CLogCapture capture;
  // The reason for a refusal goes into the caller's string instead of the log; the pointer may be
  // left out, as the first call does.
  std::string error;
  EXPECT_EQ(CConvert::tryConvert<std::uint16_t>(std::string("65535")), 65535);
  EXPECT_FALSE(CConvert::tryConvert<std::uint16_t>(std::string("65536"), &error));
  EXPECT_EQ(error, "cannot convert the String '65536' to UInt16");
  EXPECT_EQ(CConvert::tryConvert<std::uint64_t>(std::string("18446744073709551615")),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(CConvert::tryConvert<CDateTime>(std::string(" 2021-03-04 ")), date(2021, 3, 4));
  EXPECT_FALSE(CConvert::tryConvert<CDateTime>(5));
  // A missing value has a message of its own, which names the target but no source kind.
  EXPECT_FALSE(CConvert::tryConvert<int>(CValue{}, &error));
  EXPECT_EQ(error, "no value to convert to Int32");
  EXPECT_THAT(capture.all(), SizeIs(0));
}

TEST(CConvertDates, NumberFormsRoundTripAndRejectNonDates) {
  const CDateTime d = date(2021, 3, 4, 5, 6, 7, 890);
  // The digits are year, month, day, hour, minute and second side by side. The 890 milliseconds
  // have no place in the number, so the way back gives the date without them.
  EXPECT_EQ(CConvert::dateToLong(d), 20210304050607LL);
  EXPECT_EQ(CConvert::dateToInt(d), 20210304);
  EXPECT_EQ(CConvert::longToDate(CConvert::dateToLong(d)), date(2021, 3, 4, 5, 6, 7));
  EXPECT_EQ(CConvert::intToDate(20210304), date(2021, 3, 4));
  // The largest date loses its fraction of a second on the way and comes back as the last whole
  // second of 9999.
  EXPECT_EQ(CConvert::longToDate(CConvert::dateToLong(CDateTime::maxValue())),
            date(9999, 12, 31, 23, 59, 59));
  CLogCapture capture;
  // In turn: too few digits, month 13, fifteen digits, a negative number, and the smallest Int64,
  // which cannot be negated without overflow.
  for (std::int64_t bad :
       {std::int64_t{123456789}, std::int64_t{20211304050607}, std::int64_t{202103040506070},
        std::int64_t{-20210304050607}, std::numeric_limits<std::int64_t>::min()})
    EXPECT_TRUE(CConvert::longToDate(bad).isZero()) << bad;
  // Seven digits, 30 February, a negative number and zero. With the five above that makes nine
  // error lines.
  for (std::int32_t bad : {2021034, 20210230, -20210304, 0})
    EXPECT_TRUE(CConvert::intToDate(bad).isZero()) << bad;
  EXPECT_THAT(capture.err(), SizeIs(9));
  // The number is padded with zeros to fourteen digits before it is read, and the line shows that
  // padded form.
  EXPECT_THAT(capture.err()[0], HasSubstr("00000123456789"));
}

TEST(CConvertDates, TextForms) {
  const CDateTime d = date(2021, 3, 4, 5, 6, 7, 89);
  EXPECT_EQ(CConvert::toDateTimeMsString(d), "2021-03-04 05:06:07.089");
  EXPECT_EQ(CConvert::toDateTimeString(d), "2021-03-04 05:06:07");
  EXPECT_EQ(CConvert::toDateOnlyString(d), "2021-03-04");
  // A default CDateTime is the first moment of year 1, the same value that failed conversions are
  // compared with as zero.
  EXPECT_EQ(CConvert::toDateTimeMsString(CDateTime()), "0001-01-01 00:00:00.000");
}

TEST(CConvertStringToDate, ParsesTheShapesItRecognises) {
  // A text with a time alone takes its date from the clock, so "05:06:07" becomes that time on
  // 2022-07-08. Fixing the clock makes the result predictable.
  CFixedClock clock(date(2022, 7, 8, 9, 10, 11));
  CLogCapture capture;
  struct Case {
    std::optional<std::string> text;
    CDateTime expected;
  };
  // Recognising a shape is not enough, the whole trimmed text must then fit it: "2021-3-4" looks
  // like a date but lacks the two-digit month and day, and 2021-02-29 does not exist. Failures
  // give the zero date.
  const Case cases[] = {
      {"2021-03-04", date(2021, 3, 4)},
      {"2021-3-4", CDateTime()},
      {" 2021-03-04 05:06:07 ", date(2021, 3, 4, 5, 6, 7)},
      {"2021-03-04 05:06:07.089", date(2021, 3, 4, 5, 6, 7, 89)},
      {"2021-03-04 05:06:07.08", CDateTime()},
      {"2021-03-04 05:06:07,089", CDateTime()},
      {"05:06:07", date(2022, 7, 8, 5, 6, 7)},
      {"05:06:07.123", date(2022, 7, 8, 5, 6, 7, 123)},
      {"2021-02-29", CDateTime()},
      {"0000-01-01", CDateTime()},
      {"hello", CDateTime()},
      {"", CDateTime()},
      {"   ", CDateTime()},
      {std::nullopt, CDateTime()},
      {"\xff\xfe 2021-03-04", CDateTime()},
      {std::string(200'000, '9'), CDateTime()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CConvert::stringToDate(c.text), c.expected) << c.text.value_or("(none)");
  // Unlike the number conversions, this one writes no line when a text is refused.
  EXPECT_THAT(capture.all(), SizeIs(0));
}

TEST(CConvertStringToDate, PatternChoiceAgreesWithTheRegularExpressions) {
  // The hand check must choose what searching with the documented expressions chooses.
  const char* expressions[] = {
      "[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2} [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}.[0-9]{3}",
      "[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2} [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}",
      "[0-9]{1,}-[0-9]{1,2}-[0-9]{1,2}",
      "[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}.[0-9]{3}",
      "[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}",
  };
  // Each pattern belongs to the expression at the same index. The longer shapes come first,
  // because a text with date and time would also match the expression for the date alone.
  const char* patterns[] = {"yyyy-MM-dd HH:mm:ss.fff", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd",
                            "HH:mm:ss.fff", "HH:mm:ss"};
  std::vector<pcre2_code*> codes;
  for (const char* e : expressions) {
    int err = 0;
    PCRE2_SIZE offset = 0;
    codes.push_back(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(e), PCRE2_ZERO_TERMINATED, 0, &err,
                                  &offset, nullptr));
    ASSERT_NE(codes.back(), nullptr);
  }
  // The point before the milliseconds is unescaped, so it stands for any character but a line
  // break: "7x089" matches, "3\n456" does not. Digits can be given back too: in "1:2:34567" the
  // seconds shrink to 3, the point takes 4 and 567 are the milliseconds.
  const char* texts[] = {"2021-03-04 05:06:07.089",
                         "2021-3-4 5:6:7x089",
                         "x1-2-3 4:5:6.789y",
                         "1-2-3 4:5:6",
                         "12345-12-123",
                         "1-123-1",
                         "a-1-1",
                         "12:34:56",
                         "1:2:3\n456",
                         "1:2:3.45",
                         "123:4:5",
                         "1:2:34567",
                         "2021-03-04\n05:06:07",
                         "9-9-9 9:9:9999",
                         "",
                         "--",
                         "1-1",
                         "::",
                         "1:1:1.1111",
                         "99999999"};
  // The matched positions are not read, just whether there was a match, so a small block is enough
  // and every search can reuse it.
  pcre2_match_data* md = pcre2_match_data_create(4, nullptr);
  auto check = [&](const std::string& t) {
    // When no expression matches, as for the empty text, the first pattern is the expected answer.
    std::string_view expected = "yyyy-MM-dd HH:mm:ss.fff";
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // The search may start anywhere in the text, so characters around a shape do not prevent a
      // match. The length is passed along, so no terminator is needed.
      if (pcre2_match(codes[i], reinterpret_cast<PCRE2_SPTR>(t.data()), t.size(), 0, 0, md,
                      nullptr) >= 0) {
        expected = patterns[i];
        break;
      }
    }
    EXPECT_EQ(CConvert::chooseDateParsePattern(t), expected) << testing::PrintToString(t);
  };
  for (const char* t : texts) check(t);
  // And texts made of the characters the shapes are built from.
  std::mt19937 rng(21);
  // Sixteen of the 24 characters are digits, and hyphen and colon appear twice, which makes
  // complete shapes more likely than an even mix would.
  const std::string alphabet = "0123456789012345-- ::.\nx";
  for (int i = 0; i < 20'000; ++i) {
    std::string t;
    // The seed is fixed and the raw generator output is used, so each run checks the same texts,
    // from 0 to 27 characters long.
    for (int k = static_cast<int>(rng() % 28); k > 0; --k) t += alphabet[rng() % alphabet.size()];
    check(t);
  }
  pcre2_match_data_free(md);
  for (auto* c : codes) pcre2_code_free(c);
}

TEST(CConvertTimeSpan, ShowsMinutesSecondsAndMilliseconds) {
  // One hour, two minutes, three seconds and 456 milliseconds; the hour does not appear in either
  // text.
  const CTimeSpan s(0, 1, 2, 3, 456);
  EXPECT_EQ(CConvert::timeSpanToString(s), "02:03");
  EXPECT_EQ(CConvert::timeSpanToMsString(s), "02:03.456");
  // 61 minutes are one hour and one minute, so the minutes shown are 01 and not 61.
  EXPECT_EQ(CConvert::timeSpanToString(CTimeSpan(0, 0, 61, 5)), "01:05");
  EXPECT_EQ(CConvert::timeSpanToMsString(CTimeSpan(0, 0, 0, 5, 7)), "00:05.007");
  // The sign is dropped as well: a negative span reads like the positive one.
  EXPECT_EQ(CConvert::timeSpanToMsString(-CTimeSpan(0, 0, 1, 2, 30)), "01:02.030");
}

TEST(CConvertHostileText, RandomTextsGiveTheDefaultOrAConsistentValue) {
  // Texts built from number-ish pieces, blanks, stray UTF-8 bytes and NULs: every conversion
  // must return (under the sanitizers: without a bad read), and what it accepts must agree.
  const std::string pieces[] = {"0",
                                "7",
                                "9",
                                "-",
                                "+",
                                ".",
                                ",",
                                "e",
                                "E",
                                " ",
                                "\t",
                                "\n",
                                ":",
                                "2021-03-04",
                                "05:06:07",
                                ".089",
                                "\xff",
                                "\xc3",
                                "\xe2\x88\x92",
                                std::string(1, '\0'),
                                "Infinity",
                                "true",
                                "1"};
  std::mt19937 rng(99);
  CLogCapture capture;  // keeps the many error lines off the test output
  for (int i = 0; i < 5000; ++i) {
    std::string t;
    const int n = static_cast<int>(rng() % 7);
    for (int k = 0; k < n; ++k) t += pieces[rng() % std::size(pieces)];
    const CValue v = t;
    const std::int32_t asInt = CConvert::toInt(v, 77);
    // A result of 77 may be the default, so it is skipped. The call below uses 78 instead, so that
    // a refusal by toLong does not look like agreement.
    if (asInt != 77) {
      EXPECT_EQ(CConvert::toLong(v, 78), asInt) << testing::PrintToString(t);
    }
    const double asDouble = CConvert::toDouble(v, 77.0f);
    // NaN is unequal even to itself, so finite results alone are compared after the round trip.
    if (asDouble != 77.0 && std::isfinite(asDouble)) {
      EXPECT_EQ(CConvert::toDouble(CConvert::toString(asDouble)), asDouble)
          << testing::PrintToString(t);
    }
    // The results are not looked at; these calls just have to return for whatever text came up.
    CConvert::toShort(v);
    CConvert::toSByte(v);
    CConvert::toByte(v);
    CConvert::toFloat(v);
    CConvert::objectToBool(v);
    CConvert::stringToBool(t);
    const CDateTime d = CConvert::stringToDate(t);
    if (!d.isZero()) {
      // An accepted text, once trimmed, must equal one of the five written forms of its date. For
      // the two forms without a date the time alone is compared, since the day comes from the
      // current clock, which is not fixed here.
      const std::string_view trimmed = CNumberText::trim(t);
      const std::string time = CDateTimeText::format(d, "HH:mm:ss");
      const bool known = trimmed == CConvert::toDateTimeMsString(d) ||
                         trimmed == CConvert::toDateTimeString(d) ||
                         trimmed == CConvert::toDateOnlyString(d) || trimmed == time ||
                         trimmed == time + CDateTimeText::format(d, ".fff");
      EXPECT_TRUE(known) << testing::PrintToString(t);
    }
    // Drops the lines of this round so that they do not pile up over 5000 rounds.
    capture.clear();
  }
}
