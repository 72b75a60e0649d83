// The grid mode of a puzzle row from its stored grid code.
#include "game/db/TblPuzzleData.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using Enum::EnumPuzzleMode;

void TblPuzzleData::initialEnums() {
  switch (Mode) {
    case 34:
      PEnumPuzzleMode = EnumPuzzleMode::m3x4;
      break;
    case 44:
      PEnumPuzzleMode = EnumPuzzleMode::m4x4;
      break;
    case 45:
      PEnumPuzzleMode = EnumPuzzleMode::m4x5;
      break;
    default:  // 33, and every code that names no grid
      PEnumPuzzleMode = EnumPuzzleMode::m3x3;
      break;
  }
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
