// Finding a category row in a list by its exact name.
#include "game/db/TblCategoryCol.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryCol;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryData;

TEST(TblCategoryColTest, FindsTheFirstExactName) {
  TblCategoryCol col;
  for (const char* name : {"Asia", "Cute", "Cute"}) {
    auto record = std::make_shared<TblCategoryData>();
    record->EngName = name;
    // The id is taken from the size before the add, so the rows get ids 1, 2 and 3. That tells the
    // two rows named Cute apart: the lookup must give id 2, not 3.
    record->_id = static_cast<int64_t>(col.size()) + 1;
    col.add(record);
  }
  ASSERT_NE(col.get_by_EngName("Cute"), nullptr);
  EXPECT_EQ(col.get_by_EngName("Cute")->_id, 2);
  EXPECT_EQ(col.get_by_EngName("cute"), nullptr);
  EXPECT_EQ(col.get_by_EngName(""), nullptr);
}

}  // namespace
