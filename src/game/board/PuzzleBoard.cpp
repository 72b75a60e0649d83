// The fixed puzzle board and the per-mode piece geometry. Every step is integer arithmetic
// (halves rounded toward zero) so that the 3 x 3 grid of 213-pixel rows sits exactly as drawn.
#include "game/board/PuzzleBoard.h"

#include "game/const/ConstV.h"
#include "game/enum/EnumPuzzleUtil.h"

namespace Assets::Scripts::AView {

using Const::ConstV;
using Enum::EnumPuzzleMode;
using Enum::EnumPuzzleUtil;

namespace {

// Builds the table of named slots once and derives each mode's piece geometry from the mode's row
// and column counts. The table is stored in origin id order, and ids start at 1, so a slot's index
// is its id minus 1. getPlacement() joins a slot with its picture rectangle and resting point, and
// getPlacements() repeats that over the mode's whole grid.
std::array<BoardSlot, PuzzleBoard::SlotCount> makeSlots() {
  std::array<BoardSlot, PuzzleBoard::SlotCount> slots;
  for (int32_t row = 1; row <= PuzzleBoard::RowCount; ++row) {
    for (int32_t col = 1; col <= PuzzleBoard::ColumnCount; ++col) {
      const int32_t id = PuzzleBoard::getOriginPosID(row, col);
      slots[static_cast<size_t>(id - 1)] =
          BoardSlot{"ImagePiece" + std::to_string(row) + std::to_string(col), row, col, id};
    }
  }
  return slots;
}

bool isOnBoard(int32_t pRow, int32_t pCol) {
  return pRow >= 1 && pRow <= PuzzleBoard::RowCount && pCol >= 1 &&
         pCol <= PuzzleBoard::ColumnCount;
}

}  // namespace

const std::array<BoardSlot, PuzzleBoard::SlotCount>& PuzzleBoard::getSlots() {
  // Built on the first call and kept, so the slot pointers handed out stay valid while the program
  // runs.
  static const std::array<BoardSlot, SlotCount> slots = makeSlots();
  return slots;
}

const BoardSlot* PuzzleBoard::getSlot(int32_t pRow, int32_t pCol) {
  if (!isOnBoard(pRow, pCol)) {
    return nullptr;
  }
  return &getSlots()[static_cast<size_t>(getOriginPosID(pRow, pCol) - 1)];
}

const BoardSlot* PuzzleBoard::getSlotByName(std::string_view pName) {
  for (const BoardSlot& slot : getSlots()) {
    if (slot.mName == pName) {
      return &slot;
    }
  }
  return nullptr;
}

int32_t PuzzleBoard::getOriginPosID(int32_t pRow, int32_t pCol) {
  // Row 2, column 3 gives 1 * 4 + 3 = 7, even in a mode that uses three columns.
  return (pRow - 1) * ColumnCount + pCol;
}

bool PuzzleBoard::isSlotUsed(EnumPuzzleMode pMode, int32_t pRow, int32_t pCol) {
  return isOnBoard(pRow, pCol) && pRow <= EnumPuzzleUtil::getRows(pMode) &&
         pCol <= EnumPuzzleUtil::getColumns(pMode);
}

std::optional<PictureRect> PuzzleBoard::getPieceSize(EnumPuzzleMode pMode) {
  const int32_t columns = EnumPuzzleUtil::getColumns(pMode);
  const int32_t rows = EnumPuzzleUtil::getRows(pMode);
  // Also keeps the divisions below from dividing by zero.
  if (columns == 0 || rows == 0) {
    return std::nullopt;
  }
  return PictureRect{0, 0, ConstV::PuzzleImageWidth / columns, ConstV::PuzzleImageHeight / rows};
}

std::optional<PiecePlacement> PuzzleBoard::getPlacement(EnumPuzzleMode pMode, int32_t pRow,
                                                        int32_t pCol) {
  const std::optional<PictureRect> size = getPieceSize(pMode);
  if (!size || !isSlotUsed(pMode, pRow, pCol)) {
    return std::nullopt;
  }
  const int32_t pw = size->width;
  const int32_t ph = size->height;
  const int32_t left = (pCol - 1) * pw;
  const int32_t bottom = (pRow - 1) * ph;
  // Subtracting half the picture moves the origin from its corner to its centre. In a 3 x 3 grid
  // pieces are 160 x 213, so row 1, column 1 rests at x = 0 + 80 - 240 = -160 and y = 0 + 106 -
  // 320 = -214.
  const int32_t alignX = left + pw / 2 - ConstV::PuzzleImageWidth / 2;
  const int32_t alignY = bottom + ph / 2 - ConstV::PuzzleImageHeight / 2;
  return PiecePlacement{getSlot(pRow, pCol), PictureRect{left, bottom, pw, ph},
                        AlignPos{static_cast<float>(alignX), static_cast<float>(alignY)}};
}

std::vector<PiecePlacement> PuzzleBoard::getPlacements(EnumPuzzleMode pMode) {
  std::vector<PiecePlacement> placements;
  const int32_t columns = EnumPuzzleUtil::getColumns(pMode);
  const int32_t count = EnumPuzzleUtil::getTotalCount(pMode);
  placements.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // With 3 columns, i = 5 gives row 2, column 3. The result is dereferenced unchecked, so the
    // total count must not exceed rows times columns.
    placements.push_back(*getPlacement(pMode, i / columns + 1, i % columns + 1));
  }
  return placements;
}

}  // namespace Assets::Scripts::AView
