// Chinese numerals: positional units, zero marks, the 10-19 special cases and the extremes.
#include "library/filter/CIntToChineseUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Assets::Scripts::CUtility::CIntToChineseUtil;

struct Case {
  int32_t number;
  bool zeroFlag;
  const char* expected;
};

TEST(CIntToChineseUtilTest, WritesNumeralsWithPositionalUnits) {
  const Case cases[] = {
      {0, false, "零"},
      {7, false, "七"},
      {10, false, "十"},
      {12, false, "十二"},
      {15, false, "十五"},
      {20, false, "二十"},
      {101, false, "一百零一"},
      {1005, false, "一千零五"},
      {10000, false, "一萬"},
      {110000, false, "一十萬一萬"},  // the group unit repeats
      {-5, false, "零五"},            // the minus sign counts as a zero
      {5, true, "零五"},
      {0, true, "零"},
      {10, true, "十"},
      {15, true, "一十"},  // the built text "零一十五" keeps two characters after the first
      {INT32_MAX, false, "二十億一億四千萬七百萬四十萬八萬三千六百四十七"},
      {INT32_MIN, false, "零二十億一億四千萬七百萬四十萬八萬三千六百四十八"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CIntToChineseUtil::intToChinese(c.number, c.zeroFlag), c.expected)
        << c.number << (c.zeroFlag ? " with the zero flag" : "");
  }
}

}  // namespace
