// Reads and writes tblCategory rows as TblCategoryData records. The category detail scene
// looks its category up by name; the name is bound as a parameter, never pasted into SQL.
#pragma once

#include <memory>
#include <string>

#include "game/db/TblCategoryCol.h"
#include "game/db/TblCategoryData.h"
#include "game/db/TblDALBase.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

class TblCategoryDAL : public TblDALBase<TblCategoryData, TblCategoryCol> {
 public:
  explicit TblCategoryDAL(SqliteUtility::CSqliteHelper& pCSqliteHelper);

  // Every category row, in the database's order.
  std::shared_ptr<TblCategoryCol> searchAll();
  // The first row whose EngName equals the name exactly (letter case significant), or none.
  std::shared_ptr<TblCategoryData> get_by_EngName(const std::string& EngName);
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
