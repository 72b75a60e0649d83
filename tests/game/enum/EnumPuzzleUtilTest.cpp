// Row, column and piece counts of every grid mode, and of values that name no grid; the grid
// each difficulty plays.
#include "game/enum/EnumPuzzleUtil.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::AView::Enum::EnumPuzzleMode;
using Assets::Scripts::AView::Enum::EnumPuzzleUtil;

// The value is a plain integer so that the table can also hold numbers no enumerator has.
struct ModeCase {
  int32_t value;
  int32_t rows;
  int32_t columns;
  int32_t total;
};

TEST(EnumPuzzleUtilTest, CountsOfEveryModeAndOfUnnamedValues) {
  // Value 2 is the m3x4 grid: 4 rows of 3 columns, 12 pieces, so the mode's name puts columns
  // first. The 33 is a grid code as stored in the catalogue, not an enum value, and therefore
  // counts as no grid.
  const ModeCase cases[] = {
      {0, 0, 0, 0},  {1, 3, 3, 9}, {2, 4, 3, 12}, {3, 4, 4, 16},
      {4, 5, 4, 20}, {5, 0, 0, 0}, {-1, 0, 0, 0}, {33, 0, 0, 0},
  };
  for (const ModeCase& c : cases) {
    const auto mode = static_cast<EnumPuzzleMode>(c.value);
    EXPECT_EQ(EnumPuzzleUtil::getRows(mode), c.rows) << "value " << c.value;
    EXPECT_EQ(EnumPuzzleUtil::getColumns(mode), c.columns) << "value " << c.value;
    EXPECT_EQ(EnumPuzzleUtil::getTotalCount(mode), c.total) << "value " << c.value;
  }
}

TEST(EnumPuzzleUtilTest, EasierPlaysEveryGridAs3x3AndHarderAs4x5) {
  using Assets::Scripts::AView::Enum::EnumDifficulty;
  for (const auto mode :
       {EnumPuzzleMode::m3x3, EnumPuzzleMode::m3x4, EnumPuzzleMode::m4x4, EnumPuzzleMode::m4x5}) {
    EXPECT_EQ(EnumPuzzleUtil::getPlayedMode(mode, EnumDifficulty::AsDesigned), mode);
    EXPECT_EQ(EnumPuzzleUtil::getPlayedMode(mode, EnumDifficulty::Easier), EnumPuzzleMode::m3x3);
    EXPECT_EQ(EnumPuzzleUtil::getPlayedMode(mode, EnumDifficulty::Harder), EnumPuzzleMode::m4x5);
    // A difficulty that has no enumerator, here 9, plays the grid as designed.
    EXPECT_EQ(EnumPuzzleUtil::getPlayedMode(mode, static_cast<EnumDifficulty>(9)), mode);
  }
}

}  // namespace
