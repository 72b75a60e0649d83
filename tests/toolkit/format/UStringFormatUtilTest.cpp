// Position texts: two decimals each, halves away from zero, z never shown; the class
// CStringFormat stays without members.
#include "toolkit/format/UStringFormatUtil.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "library/text/CStringFormat.h"

using Assets::Scripts::UUtility::UStringFormatUtil;

static_assert(std::is_empty_v<Assets::Scripts::CUtility::CStringFormat>);

TEST(UStringFormatUtil, ShowsXAndYWithTwoDecimals) {
  const struct {
    engine::Vec3 position;
    const char* text;
  } cases[] = {
      {{1.5f, -2.0f, 7.0f}, "(1.50,-2.00)"},
      {{0.0f, 0.0f, -99.0f}, "(0.00,0.00)"},
      {{0.125f, -0.125f, 0.0f}, "(0.13,-0.13)"},
      {{1234.5678f, 3.0049f, 1.0f}, "(1234.57,3.00)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UStringFormatUtil::getLocationString(c.position), c.text);
  }
}
