// Category rows from the fixture catalogue: every row in order, the lookup by exact name
// (bound, so a quote in the name is just a character), and writing rows back.
#include "game/db/TblCategoryDAL.h"

#include <gtest/gtest.h>

#include "game/enum/EnumCategory.h"
#include "sqlite/SqliteTestSupport.h"

namespace {

using Assets::Scripts::AView::Enum::kAllCategories;
using Assets::Scripts::AView::Enum::toString;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryDAL;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryData;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;
using Assets::Scripts::SqliteUtility::TempString;

// Each test works on its own copy of the fixture catalogue in a temporary folder, so rows that one
// test inserts or updates are never seen by another.
class TblCategoryDALTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mPath = sqlite_test::copyFixtureCatalogue(mFolder);
    ErrorInfo error;
    mHelper = std::make_unique<CSqliteHelper>(sqlite_test::connectString(mPath), false, "", error);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an unset
    // mDAL.
    ASSERT_FALSE(error) << *error;
    mDAL = std::make_unique<TblCategoryDAL>(*mHelper);
  }

  // Members are destroyed in reverse order: the DAL goes before the helper it was built on, and
  // the helper before the folder holding the database file.
  sqlite_test::TempFolder mFolder;
  std::string mPath;
  std::unique_ptr<CSqliteHelper> mHelper;
  std::unique_ptr<TblCategoryDAL> mDAL;
};

TEST_F(TblCategoryDALTest, EveryCategoryRowHoldsTheCatalogueInvariant) {
  const auto all = mDAL->searchAll();
  ASSERT_EQ(all->size(), kAllCategories.size());
  // The enum's number doubles as the row id and its name as EngName, so toString(Cute) must find
  // the row with id 5. The list's own lookup has to agree with the query.
  for (const auto category : kAllCategories) {
    const auto record = mDAL->get_by_EngName(toString(category));
    ASSERT_NE(record, nullptr) << toString(category);
    EXPECT_EQ(record->_id, static_cast<int64_t>(category));
    EXPECT_EQ(all->get_by_EngName(toString(category))->_id, record->_id);
  }
  const auto cute = mDAL->get_by_EngName("Cute");
  EXPECT_EQ(cute->FolderPath, "gfx/Cute/");
  EXPECT_EQ(cute->ThumbPx, 120);
  EXPECT_FALSE(cute->IsLock);
  EXPECT_TRUE(mDAL->get_by_EngName("Europe")->IsLock);
  EXPECT_EQ(cute->ClearLevelNo, 2);
}

TEST_F(TblCategoryDALTest, NameLookupIsExactAndSafe) {
  EXPECT_EQ(mDAL->get_by_EngName("cute"), nullptr);
  EXPECT_EQ(mDAL->get_by_EngName("Atlantis"), nullptr);
  EXPECT_FALSE(TempString::SqlErrorInfo);
  // A name holding quotes neither breaks the statement nor widens it.
  EXPECT_EQ(mDAL->get_by_EngName("Cute' OR '1'='1"), nullptr);
  // Spliced into the SQL text, this name would end the statement and drop the table. Bound, it is
  // a name no row has, and the count of 7 below shows the table is intact.
  EXPECT_EQ(mDAL->get_by_EngName("x'; DROP TABLE tblCategory; --"), nullptr);
  EXPECT_FALSE(TempString::SqlErrorInfo);
  EXPECT_EQ(mDAL->searchAll()->size(), 7u);

  TblCategoryData quoted;
  quoted.EngName = "Bird's nest";
  ASSERT_GT(mDAL->insert(quoted), 0);
  ASSERT_NE(mDAL->get_by_EngName("Bird's nest"), nullptr);
}

TEST_F(TblCategoryDALTest, InsertAndUpdateWriteEveryColumn) {
  TblCategoryData arctic;
  arctic.FolderPath = "gfx/Arctic/";
  arctic.EngName = "Arctic";
  arctic.IsLock = true;
  arctic.ClearLevelNo = 4;
  arctic.ThumbPy = -3;
  const int64_t id = mDAL->insert(arctic);
  // The fixture's ids run from 1 to 7, so the inserted row gets 8.
  EXPECT_EQ(id, 8);
  auto stored = mDAL->getByAutoID(8);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->FolderPath, "gfx/Arctic/");
  EXPECT_TRUE(stored->IsLock);
  EXPECT_EQ(stored->ClearLevelNo, 4);
  EXPECT_EQ(stored->ThumbPy, -3);

  stored->IsLock = false;
  stored->EngDescription = "Ice and snow";
  // The result is the number of rows changed; the row is selected by the _id that getByAutoID
  // filled in.
  EXPECT_EQ(mDAL->updateByAutoID(*stored), 1);
  const auto updated = mDAL->getData("EngName='Arctic'", "");
  EXPECT_FALSE(updated->IsLock);
  EXPECT_EQ(updated->EngDescription, "Ice and snow");
  EXPECT_EQ(mDAL->getByAutoID(99), nullptr);
}

TEST(TblCategoryDALMissingTest, HelperThatCouldNotOpenFailsEveryReadClearly) {
  sqlite_test::TempFolder folder;
  const std::string path = folder.file("dbPuzzle.db");
  CSqliteHelper helper(sqlite_test::connectString(path), false, folder.file("Log/SqliteError.txt"),
                       TempString::SqlErrorInfo);
  ASSERT_TRUE(TempString::SqlErrorInfo);
  EXPECT_NE(TempString::SqlErrorInfo->find("unable to open database file"), std::string::npos);

  TblCategoryDAL categories(helper);
  EXPECT_EQ(categories.get_by_EngName("Cute"), nullptr);
  // The failed read replaces the open error in the shared SqlErrorInfo with its own: the
  // statement, with the parameter's name instead of its value, then the reason.
  EXPECT_EQ(TempString::SqlErrorInfo,
            "SELECT * FROM tblCategory WHERE EngName=@EngName\r\nthe database is not open");
  // A list read that fails gives an empty list, while a single-row read gives null.
  EXPECT_TRUE(categories.searchAll()->empty());
  // SQLite by default creates a missing file on opening; the helper must not leave an empty
  // catalogue behind.
  EXPECT_FALSE(sqlite_test::fs::exists(path));
}

}  // namespace
