// The queries of tblPuzzle; its columns are the record's field table.
#include "game/db/TblPuzzleDAL.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

TblPuzzleDAL::TblPuzzleDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper)
    : TblDALBase(pCSqliteHelper, "tblPuzzle") {}

std::shared_ptr<TblPuzzleCol> TblPuzzleDAL::search_by_CategoryID(int64_t _id) {
  return searchCol("CategoryID=" + std::to_string(_id), "LevelNo");
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
