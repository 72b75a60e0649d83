// Puzzle rows: a category's puzzles in level order whatever the table's order, NULLs read as
// defaults, and databases whose tables are missing or of the wrong shape refused with a
// clear error text instead of half-read records.
#include "game/db/TblPuzzleDAL.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"
#include "sqlite/SqliteTestSupport.h"

namespace {

using Assets::Scripts::AView::Enum::EnumPuzzleMode;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleDAL;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleData;
using Assets::Scripts::CUtility::CLogCapture;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;
using Assets::Scripts::SqliteUtility::TempString;

// The statement as it appears in the error text, with the category id written out. It must match
// the DAL's own text character for character.
const std::string kCuteQuery = "SELECT * FROM tblPuzzle WHERE CategoryID=5 ORDER BY LevelNo";

class TblPuzzleDALTest : public ::testing::Test {
 protected:
  // May be called repeatedly in one test: each call replaces the helper and the DAL, which is how
  // the loop over badly shaped databases moves from file to file.
  void open(const std::string& pPath) {
    ErrorInfo error;
    mHelper = std::make_unique<CSqliteHelper>(sqlite_test::connectString(pPath), false, "", error);
    mDAL = std::make_unique<TblPuzzleDAL>(*mHelper);
  }
  void openFixture() { open(mPath = sqlite_test::copyFixtureCatalogue(mFolder)); }

  sqlite_test::TempFolder mFolder;
  std::string mPath;
  std::unique_ptr<CSqliteHelper> mHelper;
  std::unique_ptr<TblPuzzleDAL> mDAL;
};

TEST_F(TblPuzzleDALTest, CategoryPuzzlesComeInLevelOrder) {
  openFixture();
  const auto cute = mDAL->search_by_CategoryID(5);  // stored as levels 3, 1, 2
  ASSERT_EQ(cute->size(), 3u);
  EXPECT_FALSE(TempString::SqlErrorInfo);
  std::vector<int32_t> levels;
  for (const auto& puzzle : *cute) {
    levels.push_back(puzzle->LevelNo);
    EXPECT_EQ(puzzle->CategoryID, 5);
  }
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));
  const auto& kitten = *cute->front();
  EXPECT_EQ(kitten.EngName, "Kitten");
  EXPECT_EQ(kitten.ImagePath, "Kitten.jpg");
  EXPECT_EQ(kitten.ThumbPath, "Kitten_s.jpg");
  EXPECT_EQ(kitten.ThumbPx, 20);
  EXPECT_EQ(kitten.ThumbPy, 100);
  EXPECT_EQ(kitten.HintTimes, 3);
  // PEnumPuzzleMode is derived from the Mode column, so these checks also show that the DAL runs
  // that mapping on the rows it reads.
  EXPECT_EQ(kitten.PEnumPuzzleMode, EnumPuzzleMode::m3x3);
  EXPECT_EQ(cute->back()->PEnumPuzzleMode, EnumPuzzleMode::m4x5);
  EXPECT_EQ(cute->getMaxLevelNo(), 3);

  // A category without puzzles is an empty list and no error; the badly shaped databases below
  // also give an empty list, so only SqlErrorInfo tells the two apart.
  EXPECT_TRUE(mDAL->search_by_CategoryID(99)->empty());
  EXPECT_FALSE(TempString::SqlErrorInfo);
}

TEST_F(TblPuzzleDALTest, NullColumnsReadAsDefaults) {
  openFixture();
  // The row is changed in the file while the helper has it open, so the getData below must read it
  // afresh.
  sqlite_test::execSql(mPath,
                       "UPDATE tblPuzzle SET Mode = NULL, EngDescription = NULL"
                       " WHERE EngName = 'Lion'");
  const auto lion = mDAL->getData("EngName='Lion'", "");
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->Mode, 0);
  // NULL reads as 0, a code that names no grid, so the mode is the m3x3 fallback and not None.
  EXPECT_EQ(lion->PEnumPuzzleMode, EnumPuzzleMode::m3x3);
  EXPECT_EQ(lion->EngDescription, "");
}

TEST_F(TblPuzzleDALTest, InsertLeavesTheIdToSqliteAndUpdateSelectsByIt) {
  openFixture();
  TblPuzzleData owl;
  owl._id = 555;  // not written: SQLite assigns the id
  owl.EngName = "Owl";
  owl.ImagePath = "Owl.jpg";
  owl.Mode = 44;
  owl.CategoryID = 6;
  owl.LevelNo = 3;
  const int64_t id = mDAL->insert(owl);
  // The fixture's next free id, not the 555 set above.
  EXPECT_EQ(id, 15);
  auto stored = mDAL->getByAutoID(static_cast<int32_t>(id));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->PEnumPuzzleMode, EnumPuzzleMode::m4x4);
  EXPECT_EQ(mDAL->search_by_CategoryID(6)->getMaxLevelNo(), 3);

  stored->HintTimes = 9;
  EXPECT_EQ(mDAL->updateByAutoID(*stored), 1);
  EXPECT_EQ(mDAL->getByAutoID(15)->HintTimes, 9);
  TblPuzzleData missing;
  missing._id = 999;
  // An unknown id changes no row and is reported as 0; the update does not turn into an insert.
  EXPECT_EQ(mDAL->updateByAutoID(missing), 0);
}

struct BadCatalogue {
  const char* name;
  std::string sql;       // builds the database
  std::string expected;  // the error text after the statement and "\r\n"
};

TEST_F(TblPuzzleDALTest, BadlyShapedDatabasesAreRefusedWithAnErrorText) {
  // The list stops after the name LevelNo so that each case can supply its type and what follows:
  // INTEGER without Mode, or TEXT with Mode.
  const std::string columns =
      "_id INTEGER PRIMARY KEY, EngName TEXT, EngDescription TEXT, ImagePath TEXT,"
      " ThumbPath TEXT, ThumbPx INTEGER, ThumbPy INTEGER, HintTimes INTEGER,"
      " CategoryID INTEGER, LevelNo ";
  // In the last case the text '1' still reads as level 1, and only the second row's 'two' fails.
  // The result must be empty all the same: the good first row is not handed out.
  const BadCatalogue cases[] = {
      {"no tables", "CREATE TABLE tblOther (x);", "no such table: tblPuzzle"},
      {"a column missing",
       "CREATE TABLE tblPuzzle (" + columns +
           "INTEGER);"
           "INSERT INTO tblPuzzle (CategoryID, LevelNo) VALUES (5, 1);",
       "no such column: Mode"},
      {"a column of another type",
       "CREATE TABLE tblPuzzle (" + columns +
           "TEXT, Mode INTEGER);"
           "INSERT INTO tblPuzzle (CategoryID, LevelNo, Mode) VALUES (5, '1', 33), (5, 'two', 33);",
       "column LevelNo holds 'two', which does not read as a 32-bit integer"},
  };
  for (const BadCatalogue& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = mFolder.file(std::string(c.name) + ".db");
    sqlite_test::execSql(path, c.sql);
    // Taken before the helper opens the file and compared after it closes, so a write at any point
    // in between, closing included, would show.
    const std::string before = sqlite_test::readBytes(path);
    open(path);
    // Capturing starts after open, so the single error line counted below belongs to the search
    // alone.
    CLogCapture log;
    const auto puzzles = mDAL->search_by_CategoryID(5);
    EXPECT_TRUE(puzzles->empty());
    EXPECT_EQ(TempString::SqlErrorInfo, kCuteQuery + "\r\n" + c.expected);
    EXPECT_EQ(log.err().size(), 1u);
    mHelper->close();
    EXPECT_EQ(sqlite_test::readBytes(path), before);
  }
}

}  // namespace
