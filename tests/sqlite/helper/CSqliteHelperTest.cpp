// The SQLite helper on small databases made by each test: the statements it builds and runs,
// its results, and how every failure becomes an error text, a logged line and no change.
#include "sqlite/helper/CSqliteHelper.h"

#include <gtest/gtest.h>

#include "library/convert/CConvert.h"
#include "library/log/CLog.h"
#include "library/value/CClock.h"
#include "sqlite/SqliteTestSupport.h"

namespace {

using Assets::Scripts::CUtility::CConvert;
using Assets::Scripts::CUtility::CDateTime;
using Assets::Scripts::CUtility::CFixedClock;
using Assets::Scripts::CUtility::CLogCapture;
using Assets::Scripts::SqliteUtility::CContentValues;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;
using sqlite_test::connectString;
using sqlite_test::execSql;
using sqlite_test::readBytes;
using sqlite_test::TempFolder;

// The three seeded rows get the ids 1 to 3, so the next insert gets 4. The tests below count on
// these ids and on the total of three.
constexpr const char* kSchema =
    "CREATE TABLE T (_id INTEGER PRIMARY KEY AUTOINCREMENT, EngName TEXT, LevelNo INTEGER,"
    " IsLock INTEGER, Stamp TEXT);"
    "INSERT INTO T (EngName, LevelNo) VALUES ('Lion', 1), ('Zebra', 2), ('Panda', 3);";

// Each test works on its own file, seeded through the bare C API before the helper opens it, so
// the helper is never needed to prepare the data it is tested on.
class CSqliteHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mPath = mFolder.file("test.db");
    execSql(mPath, kSchema);
    mHelper = std::make_unique<CSqliteHelper>(connectString(mPath), false, "", mOpenError);
  }

  // Uses an error slot of its own, so a check made in the middle of a test does not clear or
  // replace the error the test is looking at.
  int64_t count(const std::string& pWhere = "") {
    ErrorInfo error;
    return mHelper->getTotalCount("T", pWhere, error);
  }

  // Reads the name back through executeScalar, again with a separate error slot.
  std::string nameOf(int64_t pId) {
    ErrorInfo error;
    return CConvert::toString(
        mHelper->executeScalar("SELECT EngName FROM T WHERE _id=" + std::to_string(pId), error));
  }

  // The helper is declared last and so destroyed first: its connection is closed before the folder
  // is removed.
  TempFolder mFolder;
  std::string mPath;
  // Holds the outcome of opening only; the statements in the tests write to slots of their own.
  ErrorInfo mOpenError;
  std::unique_ptr<CSqliteHelper> mHelper;
};

TEST_F(CSqliteHelperTest, OpensAnExistingDatabase) {
  EXPECT_FALSE(mOpenError);
  EXPECT_TRUE(mHelper->isOpen());
  EXPECT_EQ(mHelper->getConnectString(), "URI=file:" + mPath);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(count("LevelNo>1"), 2);
}

TEST_F(CSqliteHelperTest, StatementTextsFromMaps) {
  // A text value becomes a parameter named after its column, while a number is written into the
  // statement as a quoted literal.
  CContentValues name;
  name.put("EngName", std::string("Owl"));
  EXPECT_EQ(CSqliteHelper::getInsertSql("T", name, false),
            "Insert into T ([EngName]) values (@EngName);");

  CContentValues two;
  // LevelNo is put first, yet EngName leads in the statements: columns follow the map's key order.
  two.put("LevelNo", 3);
  two.put("EngName", std::string("Owl"));
  // With the last argument true, a second statement is appended that selects the id of the new
  // row.
  EXPECT_EQ(CSqliteHelper::getInsertSql("tblPuzzle", two, true),
            "Insert into tblPuzzle ([EngName],[LevelNo]) values (@EngName,'3');"
            "SELECT last_insert_rowid();");
  EXPECT_EQ(CSqliteHelper::getUpdateString("tblPuzzle", two, "_id=7"),
            "update tblPuzzle set [EngName]=@EngName,[LevelNo]='3' where _id=7;");
  // An empty clause leaves out "where" altogether, so the statement would change the whole table.
  EXPECT_EQ(CSqliteHelper::getUpdateString("tblPuzzle", two, ""),
            "update tblPuzzle set [EngName]=@EngName,[LevelNo]='3';");
}

TEST_F(CSqliteHelperTest, InsertBindsTextsAndWritesOtherValuesInline) {
  CContentValues values;
  // Written inline, the quote would end the literal and the rest would run as SQL. Bound as a
  // parameter, the text is stored exactly as given.
  values.put("EngName", std::string("Robert'); DROP TABLE T;--"));
  values.put("LevelNo", 4);
  values.put("IsLock", true);
  values.put("Stamp", *CDateTime::create(2021, 3, 4, 5, 6, 7));
  ErrorInfo error;
  // With true, the result is the new row's id: 4, after the three seeded rows.
  const int64_t id = mHelper->insert("T", values, true, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(id, 4);
  EXPECT_EQ(nameOf(id), "Robert'); DROP TABLE T;--");
  // The boolean goes into the statement as '1', and the column's INTEGER affinity turns that text
  // into the number 1.
  EXPECT_EQ(CConvert::toInt(mHelper->executeScalar("SELECT IsLock FROM T WHERE _id=4", error)), 1);
  EXPECT_EQ(CConvert::toString(mHelper->executeScalar("SELECT Stamp FROM T WHERE _id=4", error)),
            "2021-03-04 05:06:07");

  CContentValues absent;
  absent.put("EngName", static_cast<const char*>(nullptr));
  EXPECT_EQ(mHelper->insert("T", absent, false), 1);  // rows inserted, not the id
  // The null text was stored as an empty text in row 5.
  EXPECT_EQ(nameOf(5), "");
  EXPECT_EQ(count(), 5);
}

TEST_F(CSqliteHelperTest, UpdateReplaceAndDeleteReportRowsChanged) {
  CContentValues values;
  values.put("EngName", std::string("Lioness"));
  values.put("LevelNo", 1);
  ErrorInfo error;
  EXPECT_EQ(mHelper->update("T", values, "_id=1", error), 1);
  EXPECT_EQ(nameOf(1), "Lioness");
  // No match is a success with 0 rows, which callers can tell from the -1 of a failed statement.
  EXPECT_EQ(mHelper->update("T", values, "_id=99"), 0);

  CContentValues byName;
  byName.put("EngName", std::string("Zebra"));
  byName.put("LevelNo", 20);
  // The named key's own value selects the row: EngName 'Zebra' finds row 2, which then gets
  // LevelNo 20. The key need not be the primary key.
  EXPECT_EQ(mHelper->updateBy_AssignID("T", byName, "EngName", error), 1);
  EXPECT_EQ(count("LevelNo=20"), 1);
  CContentValues byId;
  byId.put("_id", int64_t{3});
  byId.put("EngName", std::string("Red panda"));
  EXPECT_EQ(mHelper->updateBy_AssignID("T", byId, "_id", error), 1);
  EXPECT_EQ(nameOf(3), "Red panda");
  // The map holds _id and EngName only. Without a value for LevelNo there is nothing to select by,
  // so the call is refused, and the error names the method instead of quoting a statement.
  EXPECT_EQ(mHelper->updateBy_AssignID("T", byId, "LevelNo", error), -1);
  EXPECT_EQ(error, "updateBy_AssignID on T: the values hold no key LevelNo");

  CContentValues row;
  row.put("_id", int64_t{2});
  row.put("EngName", std::string("Okapi"));
  // Row 2 already exists, so SQLite removes it and inserts the new one under the same id. The
  // total stays 3, and columns not in the map, such as LevelNo, fall back to NULL.
  EXPECT_EQ(mHelper->replace("T", &row, error), 1);
  EXPECT_EQ(nameOf(2), "Okapi");
  EXPECT_EQ(count(), 3);

  EXPECT_EQ(mHelper->delete_("T", "_id=3"), 1);
  // Row 3 went in the line before, which leaves rows 1 and 2 for this call.
  EXPECT_EQ(mHelper->delete_("T", ""), 2);  // no clause: every row
  EXPECT_EQ(count(), 0);
}

TEST_F(CSqliteHelperTest, QueryReadsRowsInOrder) {
  ErrorInfo error;
  // LevelNo>=2 leaves Zebra at 2 and Panda at 3, and the descending order puts Panda first.
  auto cursor = mHelper->query("T", "LevelNo>=2", "LevelNo DESC", "", error);
  ASSERT_TRUE(cursor);
  EXPECT_FALSE(error);
  std::vector<std::string> names;
  // isRead moves to the next row on each call, so the loop needs no other step and ends after the
  // last row.
  while (cursor->isRead()) {
    names.push_back(cursor->getString("EngName"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Panda", "Zebra"}));
  EXPECT_FALSE(cursor->isRead());  // a finished query does not start over
}

TEST_F(CSqliteHelperTest, BatchSkipsTheFailingStatementAndCommitsTheOthers) {
  CLogCapture log;
  ErrorInfo error = std::string("left from before");
  // The middle statement names a table that does not exist. The batch still answers true, so its
  // result tells whether the transaction was committed, not whether each statement worked.
  EXPECT_TRUE(mHelper->execBatchSql({"INSERT INTO T (EngName) VALUES ('One')",
                                     "INSERT INTO Nope VALUES (1)",
                                     "INSERT INTO T (EngName) VALUES ('Three')"},
                                    error));
  // The old text is cleared and the skipped statement leaves neither an error nor a logged line,
  // so a caller cannot learn of it here.
  EXPECT_FALSE(error);
  EXPECT_TRUE(log.err().empty());
  // Three seeded rows plus the two inserts that worked.
  EXPECT_EQ(count(), 5);
  EXPECT_EQ(count("EngName IN ('One', 'Three')"), 2);
}

TEST_F(CSqliteHelperTest, ScalarOfNoRowIsAbsent) {
  ErrorInfo error;
  // A missing row gives the empty alternative of the value and no error, so a caller must test for
  // it before using the value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      mHelper->executeScalar("SELECT EngName FROM T WHERE _id=99", error)));
  EXPECT_FALSE(error);
}

// One failing call: a name for the trace, the call itself, and the full text expected both in the
// error slot and in the log.
struct StatementFailure {
  const char* name;
  std::function<bool(CSqliteHelper&, ErrorInfo&)> run;  // true when the error value came back
  std::string expectedError;
};

TEST_F(CSqliteHelperTest, FailingStatementsGiveTheirErrorValueAndText) {
  // EngName is a column of T and Nope is not, so insert, update and replace each fail on the same
  // map.
  CContentValues values;
  values.put("EngName", std::string("Owl"));
  values.put("Nope", 1);
  const StatementFailure cases[] = {
      {"syntax error",
       [](CSqliteHelper& h, ErrorInfo& e) { return h.executeNonQuery("SELEC 1", e) == -1; },
       "SELEC 1\r\nnear \"SELEC\": syntax error"},
      {"where clause naming no column",
       [](CSqliteHelper& h, ErrorInfo& e) { return h.delete_("T", "Nope=1", {}, e) == -1; },
       "DELETE FROM T  where Nope=1\r\nno such column: Nope"},
      {"count of a missing table",
       [](CSqliteHelper& h, ErrorInfo& e) { return h.getTotalCount("Nope", "", e) == 0; },
       "select count(1) from Nope\r\nno such table: Nope"},
      {"insert of a missing column",
       [&](CSqliteHelper& h, ErrorInfo& e) { return h.insert("T", values, true, e) == -1; },
       "Insert into T ([EngName],[Nope]) values (@EngName,'1');SELECT last_insert_rowid();"
       "\r\ntable T has no column named Nope"},
      {"update of a missing column",
       [&](CSqliteHelper& h, ErrorInfo& e) { return h.update("T", values, "_id=1", e) == -1; },
       "update T set [EngName]=@EngName,[Nope]='1' where _id=1;\r\nno such column: Nope"},
      {"replace of a missing column",
       [&](CSqliteHelper& h, ErrorInfo& e) { return h.replace("T", &values, e) == -1; },
       "replace into T (EngName, Nope) values (@EngName, '1');\r\n"
       "table T has no column named Nope"},
      {"replace of an empty map",
       [](CSqliteHelper& h, ErrorInfo& e) { return h.replace("T", nullptr, e) == -1; },
       "replace into T  values ;\r\nnear \";\": syntax error"},
      {"query of a missing table",
       [](CSqliteHelper& h, ErrorInfo& e) { return h.query("SELECT * FROM Nope", e) == nullptr; },
       "SELECT * FROM Nope\r\nno such table: Nope"},
      {"query with HAVING and no GROUP BY",
       [](CSqliteHelper& h, ErrorInfo& e) {
         // The query builder refuses this by throwing. The helper turns the exception into a null
         // result and an error text that starts with "ArgumentException: ", with no statement to
         // quote because none was built.
         return h.query("T", {}, "", {}, "", "count(*)>1", "", "", e) == nullptr;
       },
       "ArgumentException: HAVING clauses are only permitted when using a groupBy clause"},
  };
  // Taken before the first case, so the comparison at the end covers the failures together.
  const std::string before = readBytes(mPath);
  for (const StatementFailure& c : cases) {
    SCOPED_TRACE(c.name);
    CLogCapture log;
    // A leftover text shows that a failure replaces the slot's content rather than adding to it.
    ErrorInfo error = std::string("left from before");
    EXPECT_TRUE(c.run(*mHelper, error));
    EXPECT_EQ(error, c.expectedError);
    // Exactly one line for each failure, with the same text as the error slot.
    EXPECT_EQ(log.err(), std::vector<std::string>{c.expectedError});
  }
  EXPECT_EQ(readBytes(mPath), before);
}

// Compares two helpers on the same database and log path that differ only in the logging flag.
TEST(CSqliteHelperLogTest, ErrorsGoToTheDatedLogFileOnlyWhenAsked) {
  TempFolder folder;
  const std::string path = folder.file("test.db");
  execSql(path, kSchema);
  const std::string logPath = folder.file("Log/SqliteError.txt");
  // The clock is not handed to the helper, yet it sets the log's time stamps and folder names, so
  // it has to stay alive until the last statement has run.
  CFixedClock clock(*CDateTime::create(2026, 12, 17, 9, 30, 5));
  ErrorInfo error;
  {
    CSqliteHelper quiet(connectString(path), false, logPath, error);
    quiet.getTotalCount("Nope", "", error);
  }
  // Without the flag not even the log's folder is made, although the statement failed.
  EXPECT_FALSE(sqlite_test::fs::exists(folder.path() / "Log"));

  // The database, log path and failing count are as before; only the flag has changed.
  CSqliteHelper logging(connectString(path), true, logPath, error);
  logging.getTotalCount("Nope", "", error);
  logging.executeNonQuery("SELEC 1", error);
  // Two folders go between the given folder and the file name, the year with the month and then
  // the month with the day: 17 December 2026 gives 2026-12/1217. Both errors land in the same
  // file, each with its time in front and a line end behind.
  EXPECT_EQ(readBytes(folder.file("Log/2026-12/1217/SqliteError.txt")),
            "2026-12-17 09:30:05 select count(1) from Nope\r\nno such table: Nope\r\n"
            "2026-12-17 09:30:05 SELEC 1\r\nnear \"SELEC\": syntax error\r\n");
}

TEST_F(CSqliteHelperTest, SuccessClearsTheErrorSlot) {
  ErrorInfo error = std::string("left from before");
  // The slot is cleared by a call that succeeds, so one slot can serve several calls and tells
  // about the latest.
  EXPECT_EQ(mHelper->getTotalCount("T", "", error), 3);
  EXPECT_FALSE(error);
}

TEST_F(CSqliteHelperTest, LockedDatabaseRefusesReadsAndWrites) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(mPath.c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection keeps readers out as well as writers, so even
  // a SELECT of the helper fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  CLogCapture log;
  ErrorInfo error;
  // The lock already shows here, from query itself: the caller gets no cursor rather than one that
  // fails at its first read.
  EXPECT_EQ(mHelper->query("SELECT * FROM T", error), nullptr);
  EXPECT_EQ(error, "SELECT * FROM T\r\ndatabase is locked");
  EXPECT_EQ(mHelper->delete_("T", "", {}, error), -1);
  // The blank after T belongs to the statement: it comes before the clause and stays when the
  // clause is empty.
  EXPECT_EQ(error, "DELETE FROM T \r\ndatabase is locked");
  EXPECT_TRUE(mHelper->execBatchSql({"DELETE FROM T"}, error))
      << "the failing statement is skipped silently; the empty transaction commits";
  // Only the query and the delete are logged; the batch adds no line for its skipped statement.
  EXPECT_EQ(log.err(), (std::vector<std::string>{"SELECT * FROM T\r\ndatabase is locked",
                                                 "DELETE FROM T \r\ndatabase is locked"}));

  // Ends the other connection's transaction and with it the lock; the count below needs the file
  // free again.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(count(), 3);  // nothing was deleted, and the helper works again
}

TEST_F(CSqliteHelperTest, BatchTellsItsCallerWhenTheTransactionFails) {
  // A reader of another connection holds its shared lock until it ends its transaction:
  // the batch's statements run, but its commit cannot take the file.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(mPath.c_str(), &reader), SQLITE_OK);
  // BEGIN alone takes no lock. The SELECT takes the shared one, and the open transaction keeps it
  // after the rows are read.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM T", nullptr, nullptr, nullptr),
            SQLITE_OK);
  CLogCapture log;
  ErrorInfo error;
  // Unlike a failing statement, a failing COMMIT makes the whole batch fail, and the error names
  // COMMIT as the statement.
  EXPECT_FALSE(mHelper->execBatchSql({"DELETE FROM T"}, error));
  EXPECT_EQ(error, "COMMIT\r\ndatabase is locked");
  EXPECT_EQ(log.err(), std::vector<std::string>{"COMMIT\r\ndatabase is locked"});
  // Releases the shared lock, so that nothing but a leftover of the batch itself could disturb the
  // count that follows.
  ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(reader);
  EXPECT_EQ(count(), 3) << "rolled back: nothing half-done stays pending";

  // A transaction already open on the helper's own connection: the batch cannot begin.
  ASSERT_EQ(mHelper->executeNonQuery("BEGIN", error), 0);
  EXPECT_FALSE(mHelper->execBatchSql({"DELETE FROM T"}, error));
  EXPECT_EQ(error, "BEGIN\r\ncannot start a transaction within a transaction");
  // ROLLBACK succeeds only while a transaction is open, so the refused batch has left its caller's
  // transaction as it was.
  ASSERT_EQ(mHelper->executeNonQuery("ROLLBACK", error), 0);
  EXPECT_EQ(count(), 3) << "no statement ran";
  // The same batch as before now goes through and empties the table, which also shows that the
  // earlier counts of 3 were not due to a DELETE that does nothing.
  EXPECT_TRUE(mHelper->execBatchSql({"DELETE FROM T"}, error)) << "usable again";
  EXPECT_EQ(count(), 0);
}

TEST(CSqliteHelperFileTest, MissingFileIsReportedAndNotCreated) {
  TempFolder folder;
  const std::string path = folder.file("dbPuzzle.db");
  CLogCapture log;
  ErrorInfo error;
  // A constructor has no result to return, so the failure comes back through the error slot and
  // through isOpen.
  CSqliteHelper helper(connectString(path), false, "", error);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("unable to open database file"), std::string::npos) << *error;
  EXPECT_NE(error->find(path), std::string::npos) << *error;
  EXPECT_FALSE(helper.isOpen());
  EXPECT_EQ(log.err(), std::vector<std::string>{*error});

  // A helper that failed to open can still be called: the statement gets the usual null result and
  // an error that quotes it.
  EXPECT_EQ(helper.query("SELECT 1", error), nullptr);
  EXPECT_EQ(error, "SELECT 1\r\nthe database is not open");
  // SQLite creates a missing file by default. An empty database made here would hide that the
  // catalogue was never copied.
  EXPECT_FALSE(sqlite_test::fs::exists(path));
}

TEST(CSqliteHelperFileTest, ConnectStringOfAnotherFormIsRefused) {
  ErrorInfo error;
  // A bare path is refused for its form, so it does not matter whether such a file exists.
  CSqliteHelper helper("/tmp/dbPuzzle.db", false, "", error);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("must be \"URI=file:\""), std::string::npos) << *error;
  EXPECT_FALSE(helper.isOpen());
}

// One way to damage the catalogue, with the message SQLite is expected to give for it.
struct BadFile {
  const char* name;
  std::function<std::string(const std::string& pGood)> make;  // the bad file's bytes
  std::string expectedMessage;
};

TEST(CSqliteHelperFileTest, DamagedFilesGiveErrorsAndStayUntouched) {
  TempFolder folder;
  const std::string good = readBytes(sqlite_test::copyFixtureCatalogue(folder, "good.db"));
  // With pages of 4096 bytes, a file of more than 8192 bytes has at least three, so the
  // overwriting below, which ends at byte 12288, stays inside the copy.
  ASSERT_GT(good.size(), 8192u);
  const BadFile cases[] = {
      {"a text file", [](const std::string&) { return std::string("not a database\n"); },
       "file is not a database"},
      {"truncated to its header", [](const std::string& g) { return g.substr(0, 50); },
       "database disk image is malformed"},
      {"truncated to its first page", [](const std::string& g) { return g.substr(0, 4096); },
       "database disk image is malformed"},
      {"pages overwritten",
       [](const std::string& g) {
         // The good bytes are shared by the cases, so the damage is done to a copy. The first 4096
         // bytes stay intact, and the file still starts like a proper database.
         std::string bad = g;
         std::fill(bad.begin() + 4096, bad.begin() + 12288, '\xA5');
         return bad;
       },
       "database disk image is malformed"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one file name: each pass writes the whole file anew and closes its helper
    // before the next begins.
    const std::string path = folder.file("bad.db");
    const std::string bytes = c.make(good);
    sqlite_test::writeBytes(path, bytes);
    ErrorInfo error;
    // SQLite reads little or nothing of a file when it opens it, so damage may show only at the
    // first statement. The test therefore checks the statements and not the result of opening.
    CSqliteHelper helper(connectString(path), false, "", error);
    // Capture starts after the helper is made, so the two lines counted below are those of the
    // query and the insert.
    CLogCapture log;
    const std::string sql = "SELECT * FROM tblPuzzle WHERE CategoryID=5 ORDER BY LevelNo";
    EXPECT_EQ(helper.query(sql, error), nullptr);
    EXPECT_EQ(error, sql + "\r\n" + c.expectedMessage);
    CContentValues values;
    values.put("EngName", std::string("Owl"));
    EXPECT_EQ(helper.insert("tblPuzzle", values, true, error), -1);
    EXPECT_EQ(log.err().size(), 2u);
    // The helper must let go of the file before its bytes are compared, so that nothing it might
    // still write is missed.
    helper.close();
    EXPECT_EQ(readBytes(path), bytes);
  }
}

TEST(CSqliteHelperCheckTest, ChecksConnectStringFileAndDatabase) {
  TempFolder folder;
  const std::string catalogue = sqlite_test::copyFixtureCatalogue(folder);
  const std::string empty = folder.file("empty.db");
  // SQLite writes a new file only when there is something to store; setting user_version makes it
  // write a real header instead of leaving an empty file.
  execSql(empty, "PRAGMA user_version = 1;");  // a valid database without any table
  // The checks build on each other: the string must split into parts, the file must exist, and the
  // database must answer as one with tables. The three messages say, in that order, that the
  // connection parameters are wrong, that no database file is found at the path, and that
  // connecting failed. The ";" after a path is not part of it.
  const std::pair<std::string, ErrorInfo> cases[] = {
      {"nothing to split", "連線參數錯誤!"},
      {"Data Source=" + folder.file("missing.db"), "該路徑找不到資料庫檔案!"},
      {"Data Source=" + empty, "連線資料庫失敗!"},
      {"Data Source=" + catalogue + ";", std::nullopt},
      // The path test takes the piece after "=" verbatim, "file:" included.
      {"URI=file:" + catalogue, "該路徑找不到資料庫檔案!"},
  };
  for (const auto& [connect, expected] : cases) {
    SCOPED_TRACE(connect);
    ErrorInfo error;
    CSqliteHelper helper(connect, false, "", error);
    // Replaces whatever the constructor reported, so the comparison sees only what checkDB leaves,
    // including a cleared slot on success.
    error = std::string("left from before");
    helper.checkDB(error);
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
