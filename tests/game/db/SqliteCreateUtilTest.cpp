// The catalogue's one connection: opened on first use in the writable data folder and
// shared by both data-access objects.
#include "game/db/SqliteCreateUtil.h"

#include <gtest/gtest.h>

#include "sqlite/SqliteTestSupport.h"
#include "sqlite/const/ConstDatabase.h"
#include "sqlite/helper/TempString.h"

namespace {

using Assets::Scripts::AView::Sqlite::dbPuzzle::SqliteCreateUtil;
using Assets::Scripts::Sqlite::ConstDatabase;
using Assets::Scripts::SqliteUtility::TempString;

// The objects live for the whole process until closed; an earlier test may have opened them.
TEST(SqliteCreateUtilTest, OneConnectionInTheDataFolderSharedByBothTables) {
  SqliteCreateUtil::close();
  sqlite_test::TempFolder dataFolder;
  sqlite_test::copyFixtureCatalogue(dataFolder);
  ConstDatabase::setWritableDataFolder(dataFolder.path().string());

  auto& puzzles = SqliteCreateUtil::getInstance_TblPuzzleDAL();
  EXPECT_EQ(&SqliteCreateUtil::getInstance_TblPuzzleDAL(), &puzzles);
  auto& categories = SqliteCreateUtil::getInstance_TblCategoryDAL();
  auto& helper = SqliteCreateUtil::getInstance_dbPuzzle();
  EXPECT_EQ(&SqliteCreateUtil::getInstance_dbPuzzle(), &helper);
  EXPECT_EQ(helper.getConnectString(), "URI=file:" + dataFolder.file("dbPuzzle.db"));
  EXPECT_FALSE(TempString::SqlErrorInfo);

  // The category detail scene's two reads.
  const auto cute = categories.get_by_EngName("Cute");
  ASSERT_NE(cute, nullptr);
  EXPECT_EQ(puzzles.search_by_CategoryID(cute->_id)->size(), 3u);

  // Closed, the next use opens the catalogue of the folder bound then.
  SqliteCreateUtil::close();
  sqlite_test::TempFolder otherFolder;
  sqlite_test::copyFixtureCatalogue(otherFolder);
  ConstDatabase::setWritableDataFolder(otherFolder.path().string());
  EXPECT_EQ(SqliteCreateUtil::getInstance_dbPuzzle().getConnectString(),
            "URI=file:" + otherFolder.file("dbPuzzle.db"));
  EXPECT_NE(SqliteCreateUtil::getInstance_TblCategoryDAL().get_by_EngName("Cute"), nullptr);
  SqliteCreateUtil::close();  // the temporary folders go before the process ends
}

}  // namespace
