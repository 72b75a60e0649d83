// Row, column and piece counts of the puzzle grid modes. Any value that names no grid
// (None, or a number outside the enumeration) has no rows, no columns and no pieces.
#pragma once

#include <cstdint>

#include "game/enum/EnumDifficulty.h"
#include "game/enum/EnumPuzzleMode.h"

namespace Assets::Scripts::AView::Enum {

class EnumPuzzleUtil {
 public:
  EnumPuzzleUtil() = delete;

  static int32_t getRows(EnumPuzzleMode enPuzzleMode);
  static int32_t getColumns(EnumPuzzleMode enPuzzleMode);
  static int32_t getTotalCount(EnumPuzzleMode enPuzzleMode);
  // The grid a puzzle is cut into: the catalogue's own as designed, 3 x 3 when easier,
  // 4 x 5 when harder (any other difficulty value plays as designed).
  static EnumPuzzleMode getPlayedMode(EnumPuzzleMode enCatalogueMode, EnumDifficulty enDifficulty);
};

}  // namespace Assets::Scripts::AView::Enum
