// One row of tblPuzzle (a level of a category) plus its grid mode, derived from the stored
// grid code by initialEnums. The field table lists the table's columns, once: the
// data-access object reads and writes rows by it.
#pragma once

#include <cstdint>
#include <string>

#include "game/enum/EnumPuzzleMode.h"
#include "library/record/CRecord.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

struct TblPuzzleData {
  int64_t _id = 0;
  std::string EngName;         // title of the puzzle's introduction
  std::string EngDescription;  // text of the puzzle's introduction
  std::string ImagePath;       // picture file below the category's FolderPath
  std::string ThumbPath;       // thumbnail file below the category's FolderPath
  int32_t ThumbPx = 0;         // thumbnail's left edge on the design screen
  int32_t ThumbPy = 0;         // thumbnail's top edge, from the top
  int32_t HintTimes = 0;
  int32_t Mode = 0;  // grid code as stored: 33, 34, 44 or 45
  int64_t CategoryID = 0;
  int32_t LevelNo = 0;
  Enum::EnumPuzzleMode PEnumPuzzleMode = Enum::EnumPuzzleMode::None;

  // PEnumPuzzleMode from Mode; a code that names no grid plays as 3 x 3.
  void initialEnums();

  AS_RECORD(TblPuzzleData, "Assets.Scripts.AView.Sqlite.dbPuzzle.TblPuzzleData", AS_FIELD(_id),
            AS_FIELD(EngName), AS_FIELD(EngDescription), AS_FIELD(ImagePath), AS_FIELD(ThumbPath),
            AS_FIELD(ThumbPx), AS_FIELD(ThumbPy), AS_FIELD(HintTimes), AS_FIELD(Mode),
            AS_FIELD(CategoryID), AS_FIELD(LevelNo));
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
