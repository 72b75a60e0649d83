// The columns of tblPuzzle and how each is read and written.
#include "game/db/TblPuzzleDAL.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using SqliteUtility::CContentValues;
using SqliteUtility::CCursor;

TblPuzzleDAL::TblPuzzleDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper)
    : TblDALBase(pCSqliteHelper, "tblPuzzle") {}

const std::vector<std::string>& TblPuzzleDAL::getColumnNames() const {
  static const std::vector<std::string> columns = {
      "_id",     "EngName",   "EngDescription", "ImagePath",  "ThumbPath", "ThumbPx",
      "ThumbPy", "HintTimes", "Mode",           "CategoryID", "LevelNo"};
  return columns;
}

CContentValues TblPuzzleDAL::toContentValues(const TblPuzzleData& pData,
                                             bool pIsIncludeAutoID) const {
  CContentValues values;
  if (pIsIncludeAutoID) {
    values.put("_id", pData._id);
  }
  values.put("EngName", pData.EngName);
  values.put("EngDescription", pData.EngDescription);
  values.put("ImagePath", pData.ImagePath);
  values.put("ThumbPath", pData.ThumbPath);
  values.put("ThumbPx", pData.ThumbPx);
  values.put("ThumbPy", pData.ThumbPy);
  values.put("HintTimes", pData.HintTimes);
  values.put("Mode", pData.Mode);
  values.put("CategoryID", pData.CategoryID);
  values.put("LevelNo", pData.LevelNo);
  return values;
}

void TblPuzzleDAL::readRecord(CCursor& pCursor, TblPuzzleData& pData) const {
  pData._id = pCursor.getLong("_id");
  pData.EngName = pCursor.getString("EngName");
  pData.EngDescription = pCursor.getString("EngDescription");
  pData.ImagePath = pCursor.getString("ImagePath");
  pData.ThumbPath = pCursor.getString("ThumbPath");
  pData.ThumbPx = pCursor.getInt("ThumbPx");
  pData.ThumbPy = pCursor.getInt("ThumbPy");
  pData.HintTimes = pCursor.getInt("HintTimes");
  pData.Mode = pCursor.getInt("Mode");
  pData.CategoryID = pCursor.getLong("CategoryID");
  pData.LevelNo = pCursor.getInt("LevelNo");
  pData.initialEnums();
}

std::shared_ptr<TblPuzzleCol> TblPuzzleDAL::search_by_CategoryID(int64_t _id) {
  return searchCol("CategoryID=" + std::to_string(_id), "LevelNo");
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
