// The board's slot table and the per-mode piece geometry: names, origin ids, used slots,
// picture rectangles and align positions, checked against the drawn layout of each mode.
#include "game/board/PuzzleBoard.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Assets::Scripts::AView::AlignPos;
using Assets::Scripts::AView::PictureRect;
using Assets::Scripts::AView::PuzzleBoard;
using Assets::Scripts::AView::Enum::EnumPuzzleMode;

// The table is row by row, four columns to a row, with ids counted from 1. ImagePiece23 has row 2
// and column 3, so its id is (2 - 1) * 4 + 3 = 7 and its index is 6.
TEST(PuzzleBoardTest, SlotsAreNamedAndNumberedFromTheBottomLeft) {
  const auto& slots = PuzzleBoard::getSlots();
  EXPECT_EQ(slots.front().mName, "ImagePiece11");
  EXPECT_EQ(slots[3].mName, "ImagePiece14");
  EXPECT_EQ(slots[4].mName, "ImagePiece21");
  EXPECT_EQ(slots.back().mName, "ImagePiece54");
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    EXPECT_EQ(slot.mOriginPosID, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(slot.mOriginPosID, (slot.mRow - 1) * 4 + slot.mCol);
    EXPECT_EQ(slot.mName, "ImagePiece" + std::to_string(slot.mRow) + std::to_string(slot.mCol));
    // Both lookups are compared by address: they must return the entry of the one shared table,
    // not an equal copy.
    EXPECT_EQ(PuzzleBoard::getSlotByName(slot.mName), &slot);
    EXPECT_EQ(PuzzleBoard::getSlot(slot.mRow, slot.mCol), &slot);
  }
}

// Rows run from 1 to 5 and columns from 1 to 4, and the values tried lie one step outside. A miss
// is a null pointer, so callers have to check before using the result. Names are matched with
// their exact case.
TEST(PuzzleBoardTest, LookupsOutsideTheBoardFindNothing) {
  EXPECT_EQ(PuzzleBoard::getSlot(0, 1), nullptr);
  EXPECT_EQ(PuzzleBoard::getSlot(6, 1), nullptr);
  EXPECT_EQ(PuzzleBoard::getSlot(1, 5), nullptr);
  EXPECT_EQ(PuzzleBoard::getSlotByName("ImagePiece15"), nullptr);
  EXPECT_EQ(PuzzleBoard::getSlotByName("imagepiece11"), nullptr);
  EXPECT_FALSE(PuzzleBoard::isSlotUsed(EnumPuzzleMode::m4x5, 6, 1));
}

// The lengths of alignX and alignY also give the number of columns and rows, so a case states its
// grid size nowhere else.
struct ModeGeometry {
  EnumPuzzleMode mode;
  PictureRect pieceSize;
  std::vector<float> alignX;  // by column
  std::vector<float> alignY;  // by row, row 1 first
};

TEST(PuzzleBoardTest, EachModeCutsAndPlacesItsGrid) {
  // Align positions are centres measured from the middle of the board, one piece apart. Four
  // columns of 120 start at 120 * (1 - 2.5) = -180, and five rows of 128 start at 128 * (1 - 3) =
  // -256. The 3 x 3 rows step by 213 but sit one unit lower than centred: -214, -1, 212.
  const ModeGeometry cases[] = {
      {EnumPuzzleMode::m3x3, {0, 0, 160, 213}, {-160, 0, 160}, {-214, -1, 212}},
      {EnumPuzzleMode::m3x4, {0, 0, 160, 160}, {-160, 0, 160}, {-240, -80, 80, 240}},
      {EnumPuzzleMode::m4x4, {0, 0, 120, 160}, {-180, -60, 60, 180}, {-240, -80, 80, 240}},
      {EnumPuzzleMode::m4x5, {0, 0, 120, 128}, {-180, -60, 60, 180}, {-256, -128, 0, 128, 256}},
  };
  for (const ModeGeometry& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ASSERT_EQ(PuzzleBoard::getPieceSize(c.mode), c.pieceSize);
    const int32_t pw = c.pieceSize.width;
    const int32_t ph = c.pieceSize.height;
    std::set<int32_t> used;
    for (const auto& slot : PuzzleBoard::getSlots()) {
      // A slot belongs to the mode when its row and column both fit the grid. In 3 x 4,
      // ImagePiece14 is out by its column and ImagePiece51 by its row.
      const bool inGrid = slot.mRow <= static_cast<int32_t>(c.alignY.size()) &&
                          slot.mCol <= static_cast<int32_t>(c.alignX.size());
      EXPECT_EQ(PuzzleBoard::isSlotUsed(c.mode, slot.mRow, slot.mCol), inGrid) << slot.mName;
      const auto placement = PuzzleBoard::getPlacement(c.mode, slot.mRow, slot.mCol);
      // An assertion, because the placement is dereferenced below. A failure here ends the whole
      // test, so the remaining modes go unchecked.
      ASSERT_EQ(placement.has_value(), inGrid) << slot.mName;
      if (!inGrid) {
        continue;
      }
      used.insert(slot.mOriginPosID);
      EXPECT_EQ(placement->mSlot, &slot);
      // The rectangle starts as many whole pieces in as there are columns and rows before it. For
      // ImagePiece23 in 4 x 5 that is x = 2 * 120 = 240 and y = 1 * 128 = 128.
      EXPECT_EQ(placement->mPictureRect,
                (PictureRect{(slot.mCol - 1) * pw, (slot.mRow - 1) * ph, pw, ph}));
      EXPECT_EQ(placement->mAlignPos, (AlignPos{c.alignX[static_cast<size_t>(slot.mCol - 1)],
                                                c.alignY[static_cast<size_t>(slot.mRow - 1)]}))
          << slot.mName;
    }
    // The set drops duplicates, so the size matches only if every used slot has its own id: 9, 12,
    // 16 and 20 for the four cases.
    EXPECT_EQ(used.size(), c.alignX.size() * c.alignY.size());
  }
}

// Ids keep the four-column numbering even when a mode uses three, so the ids divisible by 4 (4, 8,
// 12, 16) are left out instead of the rest being renumbered. Row 4, column 3 is therefore 3 * 4 +
// 3 = 15, not 12.
TEST(PuzzleBoardTest, ThreeColumnModesSkipTheFourthColumnIds) {
  for (const auto& p : PuzzleBoard::getPlacements(EnumPuzzleMode::m3x4)) {
    EXPECT_NE(p.mSlot->mOriginPosID % 4, 0) << p.mSlot->mName;
  }
  const auto piece43 = PuzzleBoard::getPlacement(EnumPuzzleMode::m3x4, 4, 3);
  ASSERT_TRUE(piece43);
  EXPECT_EQ(piece43->mSlot->mOriginPosID, 15);
  EXPECT_EQ(piece43->mPictureRect, (PictureRect{320, 480, 160, 160}));
  EXPECT_EQ(piece43->mAlignPos, (AlignPos{160, 240}));
  EXPECT_FALSE(PuzzleBoard::getPlacement(EnumPuzzleMode::m3x4, 4, 4));

  // The 3 x 3 rows cover picture rows 0..638: the top pixel row is never shown.
  const auto piece33 = PuzzleBoard::getPlacement(EnumPuzzleMode::m3x3, 3, 3);
  ASSERT_TRUE(piece33);
  EXPECT_EQ(piece33->mPictureRect, (PictureRect{320, 426, 160, 213}));
  EXPECT_EQ(piece33->mAlignPos, (AlignPos{160, 212}));
}

// The order is part of the contract: along a row by column, then up to the next row. Code that
// pairs placements with pieces by index would break if it changed.
TEST(PuzzleBoardTest, PlacementsFollowTheCuttingOrder) {
  const auto placements = PuzzleBoard::getPlacements(EnumPuzzleMode::m3x3);
  std::vector<std::string> names;
  for (const auto& p : placements) {
    names.push_back(p.mSlot->mName);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ImagePiece11", "ImagePiece12", "ImagePiece13",
                                             "ImagePiece21", "ImagePiece22", "ImagePiece23",
                                             "ImagePiece31", "ImagePiece32", "ImagePiece33"}));
  EXPECT_EQ(PuzzleBoard::getPlacements(EnumPuzzleMode::m4x5).size(), 20u);
}

// An enum can hold a number that none of its names carry. Each query then reports absence in its
// own form, an empty optional, an empty list or false, and does not fall back to some default
// grid.
TEST(PuzzleBoardTest, UnnamedModesUseNoSlot) {
  for (int32_t value : {0, 5, -1}) {
    const auto mode = static_cast<EnumPuzzleMode>(value);
    EXPECT_FALSE(PuzzleBoard::getPieceSize(mode));
    EXPECT_TRUE(PuzzleBoard::getPlacements(mode).empty());
    EXPECT_FALSE(PuzzleBoard::isSlotUsed(mode, 1, 1));
    EXPECT_FALSE(PuzzleBoard::getPlacement(mode, 1, 1));
  }
}

}  // namespace
