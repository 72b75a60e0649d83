// The category names are data (catalogue EngName, map picture path): they must come out
// exactly as declared, with the numbers the player's progress is stored under.
#include "game/enum/EnumCategory.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::AView::Enum::EnumCategory;
using Assets::Scripts::AView::Enum::kAllCategories;
using Assets::Scripts::AView::Enum::toString;

TEST(EnumCategoryTest, NamesAndNumbersMatchTheCatalogue) {
  const std::pair<int32_t, const char*> expected[] = {
      {1, "Africa"}, {2, "America"}, {3, "Asia"}, {4, "Australia"}, {5, "Cute"}, {6, "Europe"}};
  ASSERT_EQ(kAllCategories.size(), std::size(expected));
  for (size_t i = 0; i < kAllCategories.size(); ++i) {
    EXPECT_EQ(static_cast<int32_t>(kAllCategories[i]), expected[i].first);
    EXPECT_EQ(toString(kAllCategories[i]), expected[i].second);
  }
  EXPECT_EQ(toString(EnumCategory::None), "None");
}

TEST(EnumCategoryTest, UnnamedValuePrintsItsNumber) {
  EXPECT_EQ(toString(static_cast<EnumCategory>(7)), "7");
  EXPECT_EQ(toString(static_cast<EnumCategory>(-2)), "-2");
}

}  // namespace
