// UTF-8 validation and replacement of ill-formed sequences.
#include "library/text/CUtf8.h"

#include <gtest/gtest.h>

using namespace Assets::Scripts::CUtility;

TEST(CUtf8, ReplacesEachMaximalIllFormedSubpartOnce) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\xe7\x8c\xab", "\xe7\x8c\xab"},
      {"\xf0\x9f\x90\x98", "\xf0\x9f\x90\x98"},
      {"a\xffz", "a" + R + "z"},
      {"\xe7\x8c", R},  // truncated three-byte sequence: one replacement
      {"\xe7\x8cz", R + "z"},
      {"\xc0\xaf", R + R},                  // overlong: both bytes invalid on their own
      {"\xed\xa0\x80", R + R + R},          // surrogate
      {"\xf4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\x80\x80", R + R},
      {"\xf0\x9f\x90", R},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CUtf8::sanitize(c.in), c.out) << testing::PrintToString(c.in);
    EXPECT_EQ(CUtf8::isValid(c.in), c.in == c.out) << testing::PrintToString(c.in);
  }
}
