// Finding a category row by its name.
#include "game/db/TblCategoryCol.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

std::shared_ptr<TblCategoryData> TblCategoryCol::get_by_EngName(const std::string& EngName) const {
  for (const auto& record : *this) {
    if (record && record->EngName == EngName) {
      return record;
    }
  }
  return nullptr;
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
