// The fixed puzzle board: 20 slots in 5 rows by 4 columns, their names and origin ids, and
// for each grid mode which slots it uses, the picture rectangle each shows and where it rests.
// Plain data and pure functions, so the puzzle scene and its piece behaviour apply them as is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/enum/EnumPuzzleMode.h"

namespace Assets::Scripts::AView {

// One board slot. Row 1 is the bottom row, column 1 the left column.
struct BoardSlot {
  std::string mName;         // "ImagePiece" + row digit + column digit
  int32_t mRow = 0;          // 1..5
  int32_t mCol = 0;          // 1..4
  int32_t mOriginPosID = 0;  // (row - 1) * 4 + column, whatever the mode
};

// A rectangle in picture pixels: lower-left corner, origin at the picture's bottom-left, y up.
struct PictureRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const PictureRect&) const = default;
};

// A board-local point (origin at the board's centre, y up), in design pixels.
struct AlignPos {
  float x = 0.0f;
  float y = 0.0f;

  bool operator==(const AlignPos&) const = default;
};

// Where one used slot shows which part of the picture, for one mode.
struct PiecePlacement {
  const BoardSlot* mSlot = nullptr;
  PictureRect mPictureRect;  // also the size the slot's image is given
  AlignPos mAlignPos;        // where the slot's centre rests
};

class PuzzleBoard {
 public:
  PuzzleBoard() = delete;

  static constexpr int32_t RowCount = 5;
  static constexpr int32_t ColumnCount = 4;
  static constexpr int32_t SlotCount = RowCount * ColumnCount;

  // All 20 slots in board order: row 1 left to right, then row 2, ... (origin id order).
  static const std::array<BoardSlot, SlotCount>& getSlots();

  // The slot at row and column (both from 1), or none outside the board.
  static const BoardSlot* getSlot(int32_t pRow, int32_t pCol);
  static const BoardSlot* getSlotByName(std::string_view pName);

  static int32_t getOriginPosID(int32_t pRow, int32_t pCol);

  // Whether the mode shows the slot; a value that names no grid uses none.
  static bool isSlotUsed(Enum::EnumPuzzleMode pMode, int32_t pRow, int32_t pCol);

  // Piece width and height (480 / columns, 640 / rows); none for a value that names no grid.
  static std::optional<PictureRect> getPieceSize(Enum::EnumPuzzleMode pMode);

  // Placement of the slot at row and column in the mode; none when the mode does not use it.
  static std::optional<PiecePlacement> getPlacement(Enum::EnumPuzzleMode pMode, int32_t pRow,
                                                    int32_t pCol);

  // The used slots' placements in cutting order (bottom row first, left to right), the
  // order in which the puzzle scene fills its list of used pieces. Empty for no grid.
  static std::vector<PiecePlacement> getPlacements(Enum::EnumPuzzleMode pMode);
};

}  // namespace Assets::Scripts::AView
