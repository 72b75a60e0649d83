// Row, column and piece counts of the puzzle grid modes, and the grid a difficulty plays.
#include "game/enum/EnumPuzzleUtil.h"

namespace Assets::Scripts::AView::Enum {

// Two separate switches turn a grid mode into rows and columns, and the piece count is their
// product, so a new mode needs its case in both.
int32_t EnumPuzzleUtil::getRows(EnumPuzzleMode enPuzzleMode) {
  switch (enPuzzleMode) {
    case EnumPuzzleMode::m3x3:
      return 3;
    case EnumPuzzleMode::m3x4:
    case EnumPuzzleMode::m4x4:
      return 4;
    case EnumPuzzleMode::m4x5:
      return 5;
    default:
      return 0;
  }
}

int32_t EnumPuzzleUtil::getColumns(EnumPuzzleMode enPuzzleMode) {
  switch (enPuzzleMode) {
    case EnumPuzzleMode::m3x3:
    case EnumPuzzleMode::m3x4:
      return 3;
    case EnumPuzzleMode::m4x4:
    case EnumPuzzleMode::m4x5:
      return 4;
    default:
      return 0;
  }
}

int32_t EnumPuzzleUtil::getTotalCount(EnumPuzzleMode enPuzzleMode) {
  // m3x4 gives 4 * 3 = 12; a value that names no grid gives 0 * 0 = 0.
  return getRows(enPuzzleMode) * getColumns(enPuzzleMode);
}

EnumPuzzleMode EnumPuzzleUtil::getPlayedMode(EnumPuzzleMode enCatalogueMode,
                                             EnumDifficulty enDifficulty) {
  // Easier and Harder ignore the catalogue's mode, so even None is given a grid there; otherwise
  // None passes through.
  switch (enDifficulty) {
    case EnumDifficulty::Easier:
      return EnumPuzzleMode::m3x3;
    case EnumDifficulty::Harder:
      return EnumPuzzleMode::m4x5;
    default:
      return enCatalogueMode;
  }
}

}  // namespace Assets::Scripts::AView::Enum
