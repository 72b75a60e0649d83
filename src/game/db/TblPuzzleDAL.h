// Reads and writes tblPuzzle rows as TblPuzzleData records; a category's puzzles come in
// ascending level order, ready to be walked by the puzzle scene's cursor.
#pragma once

#include <cstdint>
#include <memory>

#include "game/db/TblDALBase.h"
#include "game/db/TblPuzzleCol.h"
#include "game/db/TblPuzzleData.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

class TblPuzzleDAL : public TblDALBase<TblPuzzleData, TblPuzzleCol> {
 public:
  explicit TblPuzzleDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper);

  // The category's puzzles ordered by LevelNo: SELECT * FROM tblPuzzle WHERE CategoryID=5
  // ORDER BY LevelNo.
  std::shared_ptr<TblPuzzleCol> search_by_CategoryID(int64_t _id);
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
