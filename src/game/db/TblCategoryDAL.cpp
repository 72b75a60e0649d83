// The queries of tblCategory; its columns are the record's field table.
#include "game/db/TblCategoryDAL.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using SqliteUtility::CContentValues;

TblCategoryDAL::TblCategoryDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper)
    : TblDALBase(pCSqliteHelper, "tblCategory") {}

std::shared_ptr<TblCategoryCol> TblCategoryDAL::searchAll() { return searchCol("", ""); }

std::shared_ptr<TblCategoryData> TblCategoryDAL::get_by_EngName(const std::string& EngName) {
  CContentValues name;
  name.put("EngName", EngName);
  return first(searchCol("EngName=@EngName", "", &name));
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
