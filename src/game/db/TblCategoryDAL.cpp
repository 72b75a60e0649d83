// The columns of tblCategory and how each is read and written.
#include "game/db/TblCategoryDAL.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using SqliteUtility::CContentValues;
using SqliteUtility::CCursor;

TblCategoryDAL::TblCategoryDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper)
    : TblDALBase(pCSqliteHelper, "tblCategory") {}

const std::vector<std::string>& TblCategoryDAL::getColumnNames() const {
  static const std::vector<std::string> columns = {
      "_id",     "FolderPath", "ImagePath",      "ThumbPath", "ThumbPx",
      "ThumbPy", "EngName",    "EngDescription", "IsLock",    "ClearLevelNo"};
  return columns;
}

CContentValues TblCategoryDAL::toContentValues(const TblCategoryData& pData,
                                               bool pIsIncludeAutoID) const {
  CContentValues values;
  if (pIsIncludeAutoID) {
    values.put("_id", pData._id);
  }
  values.put("FolderPath", pData.FolderPath);
  values.put("ImagePath", pData.ImagePath);
  values.put("ThumbPath", pData.ThumbPath);
  values.put("ThumbPx", pData.ThumbPx);
  values.put("ThumbPy", pData.ThumbPy);
  values.put("EngName", pData.EngName);
  values.put("EngDescription", pData.EngDescription);
  values.put("IsLock", pData.IsLock);
  values.put("ClearLevelNo", pData.ClearLevelNo);
  return values;
}

void TblCategoryDAL::readRecord(CCursor& pCursor, TblCategoryData& pData) const {
  pData._id = pCursor.getLong("_id");
  pData.FolderPath = pCursor.getString("FolderPath");
  pData.ImagePath = pCursor.getString("ImagePath");
  pData.ThumbPath = pCursor.getString("ThumbPath");
  pData.ThumbPx = pCursor.getInt("ThumbPx");
  pData.ThumbPy = pCursor.getInt("ThumbPy");
  pData.EngName = pCursor.getString("EngName");
  pData.EngDescription = pCursor.getString("EngDescription");
  pData.IsLock = pCursor.getBool("IsLock");
  pData.ClearLevelNo = pCursor.getInt("ClearLevelNo");
}

std::shared_ptr<TblCategoryCol> TblCategoryDAL::searchAll() { return searchCol("", ""); }

std::shared_ptr<TblCategoryData> TblCategoryDAL::get_by_EngName(const std::string& EngName) {
  CContentValues name;
  name.put("EngName", EngName);
  return first(searchCol("EngName=@EngName", "", &name));
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
