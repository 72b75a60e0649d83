// One row of tblCategory: the category's picture folder and its name. The row's _id equals
// the category's EnumCategory number and EngName its name (the catalogue's invariant).
#pragma once

#include <cstdint>
#include <string>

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
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
