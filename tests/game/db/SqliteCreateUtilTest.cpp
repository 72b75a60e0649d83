// The catalogue's one connection: opened on first use in the writable data folder, shared
// by both data-access objects, and still there (failing clearly) when the file is missing.
#include "game/db/SqliteCreateUtil.h"

#include <gtest/gtest.h>

#include "sqlite/SqliteTestSupport.h"
#include "sqlite/const/ConstDatabase.h"
#include "sqlite/helper/TempString.h"

namespace {

using Assets::Scripts::AView::Sqlite::dbPuzzle::SqliteCreateUtil;
using Assets::Scripts::Sqlite::ConstDatabase;
using Assets::Scripts::SqliteUtility::TempString;

// Each test runs in its own process, so each sees the first call of getInstance_dbPuzzle.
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

TEST(SqliteCreateUtilTest, MissingCatalogueStillGivesObjectsThatFailClearly) {
  sqlite_test::TempFolder dataFolder;
  ConstDatabase::setWritableDataFolder(dataFolder.path().string());
  auto& categories = SqliteCreateUtil::getInstance_TblCategoryDAL();
  ASSERT_TRUE(TempString::SqlErrorInfo);
  EXPECT_NE(TempString::SqlErrorInfo->find("unable to open database file"), std::string::npos);

  EXPECT_EQ(categories.get_by_EngName("Cute"), nullptr);
  EXPECT_EQ(TempString::SqlErrorInfo,
            "SELECT * FROM tblCategory WHERE EngName=@EngName\r\nthe database is not open");
  EXPECT_FALSE(sqlite_test::fs::exists(dataFolder.file("dbPuzzle.db")));
}

}  // namespace
