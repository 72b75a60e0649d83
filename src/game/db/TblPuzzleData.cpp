// The grid mode of a puzzle row from its stored grid code.
#include "game/db/TblPuzzleData.h"

#include "game/enum/PuzzleGridCodes.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

void TblPuzzleData::initialEnums() {
  const Enum::PuzzleGridCode* grid = Enum::findGridCode(Mode);
  PEnumPuzzleMode = grid ? grid->mode : Enum::EnumPuzzleMode::m3x3;
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
