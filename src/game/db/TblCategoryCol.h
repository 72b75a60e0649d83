// The category rows read from the catalogue, in the order the query gave them.
#pragma once

#include <memory>
#include <string>

#include "game/db/TblCategoryData.h"
#include "library/collections/CList.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

class TblCategoryCol : public CUtility::CList<std::shared_ptr<TblCategoryData>> {
 public:
  // The first record whose EngName equals the argument exactly (letter case significant).
  std::shared_ptr<TblCategoryData> get_by_EngName(const std::string& EngName) const;
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
