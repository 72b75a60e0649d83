// The cursor over a category's puzzles: moving within bounds, the two setCurrentIndex
// forms, the level getters, and the grid mode each stored code gives.
#include "game/db/TblPuzzleCol.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"

namespace {

using Assets::Scripts::AView::Enum::EnumPuzzleMode;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleCol;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleData;
using Assets::Scripts::CUtility::CLogCapture;

// A list with one record per (id, level) pair, in the given order.
TblPuzzleCol makeCol(std::initializer_list<std::pair<int64_t, int32_t>> pRows) {
  // Ids and levels are set independently, so a test can build lists with repeated ids or gaps
  // between levels.
  TblPuzzleCol col;
  for (const auto& [id, level] : pRows) {
    auto record = std::make_shared<TblPuzzleData>();
    record->_id = id;
    record->LevelNo = level;
    col.add(record);
  }
  return col;
}

TEST(TblPuzzleColTest, MovesStayWithinTheList) {
  auto col = makeCol({{11, 1}, {12, 2}, {13, 3}});
  EXPECT_EQ(col.mCurrentIndex, 0);
  EXPECT_FALSE(col.IsHasPreview());
  col.MoveIndexToPreview();
  EXPECT_EQ(col.mCurrentIndex, 0);
  col.MoveIndexToNext();
  col.MoveIndexToNext();
  EXPECT_EQ(col.mCurrentIndex, 2);
  EXPECT_FALSE(col.IsHasNext());
  // Three records give positions 0 to 2. Two steps reached the last one, so this third step must
  // leave the cursor at 2 instead of running past the end.
  col.MoveIndexToNext();
  EXPECT_EQ(col.mCurrentIndex, 2);
  EXPECT_EQ(col.getCurrent()->_id, 13);

  auto single = makeCol({{5, 1}});
  EXPECT_FALSE(single.IsHasNext());
  EXPECT_FALSE(single.IsHasPreview());
  single.MoveIndexToNext();
  single.MoveIndexToPreview();
  EXPECT_EQ(single.mCurrentIndex, 0);
}

TEST(TblPuzzleColTest, IdentifierFormFindsTheFirstMatchOrKeepsTheCursor) {
  auto col = makeCol({{11, 1}, {12, 2}, {12, 3}, {14, 4}});
  // The argument's type picks the overload: int64_t is searched for as an _id, int32_t is taken as
  // a position. Id 12 stands at positions 1 and 2, and the first wins. The explicit types matter,
  // as a plain literal 12 would be a position.
  col.setCurrentIndex(int64_t{12});
  EXPECT_EQ(col.mCurrentIndex, 1);
  col.setCurrentIndex(int32_t{3});  // the position form
  EXPECT_EQ(col.mCurrentIndex, 3);
  col.setCurrentIndex(int64_t{99});
  EXPECT_EQ(col.mCurrentIndex, 3);  // not reset to 0
}

TEST(TblPuzzleColTest, LevelGettersReadTheRecords) {
  // The gap from level 2 to 5 shows that getNextLevelNo reads the next record: adding one to the
  // current level would give 3.
  auto col = makeCol({{11, 1}, {12, 2}, {13, 5}});
  EXPECT_EQ(col.getMaxLevelNo(), 5);  // the highest level, not the count
  col.setCurrentIndex(int32_t{1});
  EXPECT_EQ(col.getCurrentLevelNo(), 2);
  EXPECT_EQ(col.getNextLevelNo(), 5);
}

TEST(TblPuzzleColTest, CursorOutsideTheListYieldsNoRecord) {
  CLogCapture log;
  TblPuzzleCol empty;
  EXPECT_EQ(empty.getCurrent(), nullptr);
  auto col = makeCol({{11, 1}});
  // The position form stores 4 unchecked and logs nothing; the getters notice that it is out of
  // bounds. The three expected lines come from empty.getCurrent, col.getCurrent and
  // col.getCurrentLevelNo, in that order.
  col.setCurrentIndex(int32_t{4});
  EXPECT_EQ(col.getCurrent(), nullptr);
  EXPECT_EQ(col.getCurrentLevelNo(), 0);
  EXPECT_EQ(log.out(),
            (std::vector<std::string>{"[Warnning] IndexOutOfBounds CList.get pIndex:0",
                                      "[Warnning] IndexOutOfBounds CList.get pIndex:4",
                                      "[Warnning] IndexOutOfBounds CList.get pIndex:4"}));
}

TEST(TblPuzzleDataTest, InitialEnumsMapsTheStoredGridCode) {
  // The tens digit is the columns and the ones digit the rows, so 34 is 3 columns by 4 rows. Codes
  // outside the four known ones, even the reversed 43, fall back to m3x3.
  const std::pair<int32_t, EnumPuzzleMode> cases[] = {
      {33, EnumPuzzleMode::m3x3}, {34, EnumPuzzleMode::m3x4},  {44, EnumPuzzleMode::m4x4},
      {45, EnumPuzzleMode::m4x5}, {43, EnumPuzzleMode::m3x3},  {0, EnumPuzzleMode::m3x3},
      {55, EnumPuzzleMode::m3x3}, {-34, EnumPuzzleMode::m3x3},
  };
  for (const auto& [code, mode] : cases) {
    TblPuzzleData record;
    // Setting Mode alone does not change the enum; it stays None until initialEnums runs.
    EXPECT_EQ(record.PEnumPuzzleMode, EnumPuzzleMode::None);
    record.Mode = code;
    record.initialEnums();
    EXPECT_EQ(record.PEnumPuzzleMode, mode) << "code " << code;
  }
}

}  // namespace
