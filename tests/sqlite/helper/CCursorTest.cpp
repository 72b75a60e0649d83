// Reading query rows: NULLs read as defaults, values convert across storage kinds, and a
// value or column that cannot be read as asked is recorded instead of read as garbage.
#include "sqlite/helper/CCursor.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"
#include "sqlite/SqliteTestSupport.h"
#include "sqlite/helper/CSqliteHelper.h"

namespace {

using Assets::Scripts::CUtility::CDateTime;
using Assets::Scripts::CUtility::CLogCapture;
using Assets::Scripts::SqliteUtility::CCursor;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;
using sqlite_test::TempFolder;

// Gives each test a five-row table V, opened through the helper. The rows hold, in order, only
// NULLs, well-formed values, values that need converting, values that do not fit the asked type,
// and a blob.
class CCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = mFolder.file("cursor.db");
    // Only Name has a declared type. The other columns have no affinity, so SQLite keeps each
    // value in the storage class it was inserted with: ' 17 ' stays a text and 42 an integer,
    // which the conversion tests depend on.
    sqlite_test::execSql(path,
                         "CREATE TABLE V (Name TEXT, Number, Flag, Stamp, Digits);"
                         "INSERT INTO V VALUES (NULL, NULL, NULL, NULL, NULL);"
                         "INSERT INTO V VALUES ('Lion', 42, 1, '2021-03-04 05:06:07',"
                         " 20210304050607);"
                         "INSERT INTO V VALUES ('Owl', ' 17 ', 'true', 'soon', 20210304);"
                         "INSERT INTO V VALUES ('Emu', 'many', 'maybe', NULL, 3000000000);"
                         "INSERT INTO V VALUES ('Yak', 2.5, 0.0, NULL, x'00ff');");
    mHelper = std::make_unique<CSqliteHelper>("URI=file:" + path, false, "", mError);
  }

  // A cursor on row n (from 1) of V.
  std::unique_ptr<CCursor> row(int pRow) {
    // Row 3 becomes OFFSET 2. There is no ORDER BY, so the numbering relies on SQLite scanning the
    // table in insertion order.
    auto cursor =
        mHelper->query("SELECT * FROM V LIMIT 1 OFFSET " + std::to_string(pRow - 1), mError);
    // isRead steps onto the row as well as telling whether there is one. The single row is then
    // current, and a caller that called isRead again would step past it.
    EXPECT_TRUE(cursor && cursor->isRead());
    return cursor;
  }

  // Members are destroyed in reverse order, so the helper goes before the folder that holds its
  // database file.
  TempFolder mFolder;
  ErrorInfo mError;
  std::unique_ptr<CSqliteHelper> mHelper;
};

TEST_F(CCursorTest, NullReadsAsEachTypesDefault) {
  auto cursor = row(1);
  EXPECT_EQ(cursor->getString("Name"), "");
  EXPECT_EQ(cursor->getInt("Number"), 0);
  EXPECT_EQ(cursor->getShort("Number"), 0);
  EXPECT_EQ(cursor->getLong("Number"), 0);
  EXPECT_EQ(cursor->getDouble("Number"), 0.0);
  EXPECT_FALSE(cursor->getBool("Flag"));
  EXPECT_TRUE(cursor->getDateTime("Stamp").isZero());
  EXPECT_TRUE(cursor->getDateTimeFromLong("Digits").isZero());
  EXPECT_TRUE(cursor->getDateTimeFromInt("Digits").isZero());
  // A NULL is an ordinary value here: none of the defaults above counts as a read problem.
  EXPECT_FALSE(cursor->getError());
}

TEST_F(CCursorTest, ValuesReadAsTheAskedType) {
  auto lion = row(2);
  EXPECT_EQ(lion->getInt("Number"), 42);
  EXPECT_EQ(lion->getString("Number"), "42");
  EXPECT_EQ(lion->getFloat("Number"), 42.0f);
  EXPECT_TRUE(lion->getBool("Flag"));
  EXPECT_EQ(lion->getDateTime("Stamp"), *CDateTime::create(2021, 3, 4, 5, 6, 7));
  // The integer's digits are read as year, month, day, hour, minute and second: 20210304050607 is
  // 2021-03-04 05:06:07.
  EXPECT_EQ(lion->getDateTimeFromLong("Digits"), *CDateTime::create(2021, 3, 4, 5, 6, 7));
  // Indexes start at 0, so 1 is the second column, Number.
  EXPECT_EQ(lion->_getLongByIndex(1), 42);

  auto owl = row(3);
  EXPECT_EQ(owl->getInt("Number"), 17);  // a number stored as text
  EXPECT_TRUE(owl->getBool("Flag"));
  EXPECT_TRUE(owl->getDateTime("Stamp").isZero());  // not a date: the zero date
  // The eight-digit form holds the date alone, and the time stays at midnight.
  EXPECT_EQ(owl->getDateTimeFromInt("Digits"), *CDateTime::create(2021, 3, 4));
  EXPECT_EQ(owl->getInt("number"), 17);  // column names ignore letter case, as in SQL
  // Successful conversions leave no error, and neither does the text 'soon' read as a date, unlike
  // the unreadable numbers and booleans of the next test.
  EXPECT_FALSE(lion->getError());
  EXPECT_FALSE(owl->getError());
}

// One read that must fail: the row of V to stand on, the getter to call, which also checks the
// default it returns, and the message recorded.
struct Unreadable {
  int row;
  std::function<void(CCursor&)> read;
  std::string expected;  // after the statement's text and "\r\n"
};

TEST_F(CCursorTest, UnreadableValueIsRecordedOnceAndReadsAsDefault) {
  const Unreadable cases[] = {
      {4, [](CCursor& c) { EXPECT_EQ(c.getInt("Number"), 0); },
       "column Number holds 'many', which does not read as a 32-bit integer"},
      {4, [](CCursor& c) { EXPECT_FALSE(c.getBool("Flag")); },
       "column Flag holds 'maybe', which does not read as a boolean"},
      {4, [](CCursor& c) { EXPECT_EQ(c.getInt("Digits"), 0); },
       "column Digits holds '3000000000', which does not read as a 32-bit integer"},
      {5, [](CCursor& c) { EXPECT_EQ(c.getLong("Digits"), 0); },
       "column Digits holds a blob, which does not read as a 64-bit integer"},
      {2, [](CCursor& c) { EXPECT_EQ(c.getString("Missing"), ""); }, "no such column: Missing"},
  };
  // 3000000000 is a proper integer but exceeds the 32-bit maximum of 2147483647, so it is reported
  // rather than cut down. The blob fails even for the 64-bit getter.
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.expected);
    CLogCapture log;
    // A new cursor for each case, since the first error stays with its cursor and would hide the
    // next one.
    auto cursor = row(c.row);
    c.read(*cursor);
    c.read(*cursor);  // a second problem is not logged again
    ASSERT_TRUE(cursor->getError());
    EXPECT_EQ(*cursor->getError(), cursor->getSql() + "\r\n" + c.expected);
    EXPECT_EQ(log.err().size(), 1u);
  }
}

TEST_F(CCursorTest, ReadingWithoutARowIsRecorded) {
  CLogCapture log;
  // A query that matches nothing still succeeds and gives a cursor; only reading a column from it
  // is an error.
  auto cursor = mHelper->query("SELECT * FROM V WHERE 0", mError);
  ASSERT_TRUE(cursor);
  EXPECT_FALSE(cursor->isRead());
  EXPECT_EQ(cursor->getInt("Number"), 0);
  EXPECT_TRUE(cursor->getError());
  // After dispose the cursor can still be asked: it has no row and its statement text is empty.
  cursor->dispose();
  EXPECT_FALSE(cursor->isRead());
  EXPECT_EQ(cursor->getSql(), "");
}

TEST_F(CCursorTest, CursorOutlivesItsHelper) {
  // The filter drops the row of NULLs, which leaves four names in alphabetical order.
  auto cursor = mHelper->query("SELECT Name FROM V WHERE Name IS NOT NULL ORDER BY Name", mError);
  ASSERT_TRUE(cursor);
  mHelper.reset();  // the connection stays until its last cursor is released
  std::vector<std::string> names;
  while (cursor->isRead()) {
    names.push_back(cursor->getString("Name"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Emu", "Lion", "Owl", "Yak"}));
  EXPECT_FALSE(cursor->getError());
}

}  // namespace
