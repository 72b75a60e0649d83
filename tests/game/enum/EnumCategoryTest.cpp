// The category names are data (catalogue EngName, map picture path): they must come out
// exactly as declared, with the numbers the player's progress is stored under.
#include "game/enum/EnumCategory.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::AView::Enum::displayName;
using Assets::Scripts::AView::Enum::EnumCategory;
using Assets::Scripts::AView::Enum::kAllCategories;
using Assets::Scripts::AView::Enum::kBuiltInCategories;
using Assets::Scripts::AView::Enum::toString;

TEST(EnumCategoryTest, NamesAndNumbersMatchTheCatalogue) {
  // Each entry holds the number, the stored name and the name shown to the player. The last two
  // differ only for MyPhotos, where a space in the stored name would break the lookup by EngName.
  const std::tuple<int32_t, const char*, const char*> expected[] = {
      {1, "Africa", "Africa"},       {2, "America", "America"}, {3, "Asia", "Asia"},
      {4, "Australia", "Australia"}, {5, "Cute", "Cute"},       {6, "Europe", "Europe"},
      {7, "MyPhotos", "My photos"}};
  // Fatal on purpose: the loop indexes expected by the size of kAllCategories.
  ASSERT_EQ(kAllCategories.size(), std::size(expected));
  for (size_t i = 0; i < kAllCategories.size(); ++i) {
    EXPECT_EQ(static_cast<int32_t>(kAllCategories[i]), std::get<0>(expected[i]));
    EXPECT_EQ(toString(kAllCategories[i]), std::get<1>(expected[i]));
    EXPECT_EQ(displayName(kAllCategories[i]), std::get<2>(expected[i]));
  }
  EXPECT_EQ(toString(EnumCategory::None), "None");
  // The comparison runs over the length of the built-in list, so those sets must lead the full
  // list in the same order, with MyPhotos last.
  EXPECT_TRUE(
      std::equal(kBuiltInCategories.begin(), kBuiltInCategories.end(), kAllCategories.begin()))
      << "the built-in sets are every set but the player's photos";
  EXPECT_EQ(kAllCategories.back(), EnumCategory::MyPhotos);
}

TEST(EnumCategoryTest, UnnamedValuePrintsItsNumber) {
  // A number without an enumerator comes out as its decimal text.
  EXPECT_EQ(toString(static_cast<EnumCategory>(8)), "8");
  EXPECT_EQ(toString(static_cast<EnumCategory>(-2)), "-2");
}

}  // namespace
