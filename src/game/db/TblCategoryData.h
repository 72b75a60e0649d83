// One row of tblCategory: the category's picture folder and its name. The row's _id equals
// the category's EnumCategory number and EngName its name (the catalogue's invariant). The
// field table lists the table's columns, once: the data-access object reads and writes by it.
#pragma once

#include <cstdint>
#include <string>

#include "library/record/CRecord.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

struct TblCategoryData {
  int64_t _id = 0;
  std::string FolderPath;  // prefix of the category's pictures; puzzle paths follow directly
  std::string ImagePath;
  std::string ThumbPath;
  int32_t ThumbPx = 0;
  int32_t ThumbPy = 0;
  std::string EngName;
  std::string EngDescription;
  bool IsLock = false;
  int32_t ClearLevelNo = 0;

  AS_RECORD(TblCategoryData, "Assets.Scripts.AView.Sqlite.dbPuzzle.TblCategoryData", AS_FIELD(_id),
            AS_FIELD(FolderPath), AS_FIELD(ImagePath), AS_FIELD(ThumbPath), AS_FIELD(ThumbPx),
            AS_FIELD(ThumbPy), AS_FIELD(EngName), AS_FIELD(EngDescription), AS_FIELD(IsLock),
            AS_FIELD(ClearLevelNo));
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
