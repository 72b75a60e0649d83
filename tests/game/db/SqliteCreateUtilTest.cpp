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

// The objects live for the whole process, so this is the one test that creates them.
TEST(SqliteCreateUtilTest, OneConnectionInTheDataFolderSharedByBothTables) {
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
  helper.close();  // the temporary folder goes before the process ends
}

}  // namespace
