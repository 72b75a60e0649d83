// Versions from texts and integers, their names and their order; the disguised integer.
#include "library/math/CVersionData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <climits>
#include <cstring>

#include "library/log/CLog.h"
#include "library/math/CBlurInt.h"
#include "library/math/CPointInt.h"
#include "library/math/CVersionUtil.h"

using namespace Assets::Scripts::CUtility;

// A version is three numbers, and its integer form is 100 * first + 10 * second + third. That form
// is ambiguous once a part exceeds 9, so ordering has to use the parts. The remaining tests cover
// small value types: dots put into an integer version, an int kept in disguise, and a point with
// its hash.
TEST(CVersionData, FromTextAndFromInteger) {
  struct Case {
    std::optional<std::string> text;
    std::string name;
    int intValue;
    int errors;
  };
  // Missing parts count as 0 silently, but an empty or non-numeric part is 0 with one error line:
  // "1..2" gives 100 + 0 + 2 = 102. Four parts reject the whole text. In the last row, 2147483647
  // * 100 wraps to -100, and adding 90 + 9 gives -1.
  const Case cases[] = {
      {"1.2", "1.2.0", 120, 0},
      {"1.2.3", "1.2.3", 123, 0},
      {"7", "7.0.0", 700, 0},
      {"1.2.3.4", "0.0.0", 0, 0},
      {"a.2", "0.2.0", 20, 1},
      {"1..2", "1.0.2", 102, 1},
      {std::nullopt, "0.0.0", 0, 0},
      {"1.4.1", "1.4.1", 141, 0},
      {"2147483647.9.9", "2147483647.9.9", -1, 0},  // the integer form wraps, never traps
  };
  for (const auto& c : cases) {
    CLogCapture capture;
    const CVersionData v(c.text);
    EXPECT_EQ(v.VersionName(), c.name) << c.text.value_or("(none)");
    EXPECT_EQ(v.IntValue(), c.intValue) << c.text.value_or("(none)");
    EXPECT_EQ(static_cast<int>(capture.err().size()), c.errors) << c.text.value_or("(none)");
  }
  const CVersionData fromInt(123);
  EXPECT_EQ(fromInt.VersionName(), "1.2.3");
  EXPECT_EQ(fromInt.VersionNameWithPrefixV(), "v1.2.3");
  EXPECT_EQ(fromInt.IntValue(), 123);
}

TEST(CVersionData, OrderComparesPartsNotTheIntegerForm) {
  const CVersionData a("1.10.0"), b("2.0.0");
  // Both are 200: 100 + 10 * 10 and 2 * 100.
  EXPECT_EQ(a.IntValue(), b.IntValue());
  EXPECT_TRUE(b.isGreatOrEqual(a));
  EXPECT_FALSE(a.isGreatOrEqual(b));
  EXPECT_TRUE(a.isGreatOrEqual(CVersionData("1.10")));
  EXPECT_TRUE(CVersionData("1.2.4").isGreatOrEqual(CVersionData("1.2.3")));
}

TEST(CVersionUtil, InsertsDotsAfterTheFirstTwoDigits) {
  EXPECT_EQ(CVersionUtil::toVersionNameWithV(123), "v1.2.3");
  EXPECT_EQ(CVersionUtil::toVersionNameWithV(1234), "v1.2.34");
  // The second dot comes even when no digit follows.
  EXPECT_EQ(CVersionUtil::toVersionNameWithV(12), "v1.2.");
  EXPECT_EQ(CVersionUtil::toVersionNameWithV(5), "v5");
  EXPECT_EQ(CVersionUtil::toVersionNameWithV(141), "v1.4.1");
}

TEST(CBlurInt, KeepsTheValueButNeverStoresItPlainly) {
  CBlurInt b(5);
  b.plusInt(3);
  EXPECT_EQ(b.getOriginNumber(), 8);
  EXPECT_EQ(b.ToString(), "8");
  int stored = 0;
  static_assert(sizeof(CBlurInt) == sizeof(int));
  // The equal sizes mean that these bytes are the whole object, so the copy shows what memory
  // really holds.
  std::memcpy(&stored, &b, sizeof stored);
  EXPECT_NE(stored, 8);
  CBlurInt max(INT_MAX);
  max.plusInt(1);
  EXPECT_EQ(max.getOriginNumber(), INT_MIN);
  max.setToZero();
  EXPECT_EQ(max.getOriginNumber(), 0);
  EXPECT_EQ(CBlurInt().getOriginNumber(), 0);
}

TEST(CPointInt, EqualByValueAndHashedByXor) {
  EXPECT_EQ(CPointInt(1, 2), CPointInt(1, 2));
  EXPECT_FALSE(CPointInt(1, 2) == CPointInt(2, 1));
  // 6 xor 3 is 110 xor 011 = 101, which is 5. Swapped coordinates share a hash, so equality must
  // still tell them apart.
  EXPECT_EQ(CPointInt(6, 3).GetHashCode(), 5);
  EXPECT_EQ(std::hash<CPointInt>()(CPointInt(6, 3)), std::hash<int>()(5));
}
