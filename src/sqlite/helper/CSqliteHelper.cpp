// Opening the connection, building statement text from column-value maps, running statements
// with their text values bound, and reporting every failure as an error text.
#include "sqlite/helper/CSqliteHelper.h"

#include <filesystem>
#include <stdexcept>

#include "library/convert/CConvert.h"
#include "library/log/CFileDateLogUtil.h"
#include "library/log/CLog.h"
#include "library/text/CStringUtil.h"
#include "sqlite/helper/CSqliteQueryBuilder.h"

namespace Assets::Scripts::SqliteUtility {

using CUtility::CConvert;
using CUtility::CFileDateLogUtil;
using CUtility::CLog;
using CUtility::CStringUtil;
using CUtility::CValue;

namespace {

// The error text for statements asked of a helper without a connection, either because opening
// failed or because close() has run.
const char* const kNotOpen = "the database is not open";
// The other common form, "key=path", which the health check's path test understands.
const std::string kDataSourcePrefix = "Data Source=";

// A non-text value written into the statement: its string value between single quotes.
std::string quoteValue(const CValue& pValue) {
  std::string item(1, '\'');  // appended piecewise: g++ 12 misreports "'" + s + "'"
  item += CContentValues::subGetStringValue(pValue);
  item += '\'';
  return item;
}

// Joins SQLite's general text for the result code with the message of this particular failure.
// Code 14 gives "SqliteException (unable to open database file, code 14): ", then the message and
// a second line naming the connection string.
std::string describeOpenError(const std::string& pConnectString, int pCode,
                              const std::string& pMessage) {
  return "SqliteException (" + std::string(sqlite3_errstr(pCode)) + ", code " +
         std::to_string(pCode) + "): " + pMessage + "\r\n   at CSqliteHelper(\"" + pConnectString +
         "\")";
}

}  // namespace

// The constructor reports a failure through pErrorInfo instead of throwing. Each early return
// leaves mSqliteConnection null, which is the state that isOpen, run and query test for.
CSqliteHelper::CSqliteHelper(std::string ConnectString, bool pIsErrorLogToFile,
                             std::string pErrorLogFilePath, ErrorInfo& pErrorInfo)
    : mConnectString(std::move(ConnectString)),
      mIsErrorLogToFile(pIsErrorLogToFile),
      mErrorLogFilePath(std::move(pErrorLogFilePath)) {
  pErrorInfo.reset();
  std::string path;
  if (mConnectString.starts_with(ConnectStringPrefix)) {
    path = mConnectString.substr(ConnectStringPrefix.size());
  } else if (mConnectString.starts_with(kDataSourcePrefix)) {
    path = mConnectString.substr(kDataSourcePrefix.size());
  } else {
    reportError("ArgumentException: the connection string must be \"" + ConnectStringPrefix +
                    "\" followed by the database path\r\n   at CSqliteHelper(\"" + mConnectString +
                    "\")",
                pErrorInfo);
    return;
  }
  // One closing semicolon belongs to the connection string's syntax and not to the file name:
  // "URI=file:/data/a.db;" opens "/data/a.db".
  if (path.ends_with(';')) {
    path.pop_back();
  }
  // Read and write, never create: a missing catalogue must be reported, not made empty.
  sqlite3* connection = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite normally hands back a handle even when opening fails, and the detailed message lives
    // in it, so the text is copied before the handle is closed. The handle is null only when
    // SQLite could not allocate it; then the code's general text has to do, and closing null does
    // nothing.
    const std::string message =
        connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
    sqlite3_close_v2(connection);
    reportError(describeOpenError(mConnectString, rc, message), pErrorInfo);
    return;
  }
  mSqliteConnection = connection;
}

CSqliteHelper::~CSqliteHelper() { close(); }

// Can be called repeatedly: the pointer is cleared, so a second call or the destructor finds
// nothing to close. The v2 form of close lets a cursor that is still alive keep its statement;
// SQLite frees the connection once the last statement is finalized.
void CSqliteHelper::close() {
  if (mSqliteConnection != nullptr) {
    sqlite3_close_v2(mSqliteConnection);
    mSqliteConnection = nullptr;
  }
}

void CSqliteHelper::reportError(const std::string& pErrorText, ErrorInfo& pErrorInfo) const {
  CLog::e(pErrorText);
  if (mIsErrorLogToFile) {
    CFileDateLogUtil::tryLogToDateFolder(mErrorLogFilePath, pErrorText);
  }
  pErrorInfo = pErrorText;
}

// Puts the statement's text first and the message on the next line, the same layout that run uses
// for an unreported failure.
void CSqliteHelper::reportStatementError(const std::string& pSql, const std::string& pMessage,
                                         ErrorInfo& pErrorInfo) const {
  reportError(pSql + "\r\n" + pMessage, pErrorInfo);
}

// Fills the "@key" parameters that valueItem wrote for text entries. The key has to be spelled the
// same in both places, since the name is the only link between the map and the statement.
void CSqliteHelper::subSetParameterOnlyStringType(sqlite3_stmt* cmd,
                                                  const CContentValues& pJContentValues) {
  for (int32_t i = 0; i < pJContentValues.getCount(); ++i) {
    // Entries that are not text were already written into the statement as quoted values, so they
    // have no parameter to fill.
    if (!pJContentValues.isText(i)) {
      continue;
    }
    const int index = sqlite3_bind_parameter_index(cmd, ("@" + pJContentValues.getKey(i)).c_str());
    // Index 0 means that this statement has no such parameter. That is normal when a text holds
    // several statements, as the SELECT after an insert uses none of the map's keys.
    if (index > 0) {
      const auto& text = std::get<std::string>(pJContentValues.getValue(i));
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement does not depend on the
      // map staying alive; a cursor may go on stepping after the caller's map is gone. The length
      // is passed explicitly, so the text is not cut at a zero byte.
      sqlite3_bind_text(cmd, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
}

// The common path of executeNonQuery, executeScalar, insert and execBatchSql. It writes pErrorInfo
// only on failure, so the callers clear the slot first or pass a fresh one.
CSqliteHelper::RunResult CSqliteHelper::run(const std::string& pSql, const CContentValues* pValues,
                                            ErrorInfo& pErrorInfo, bool pIsReported) {
  RunResult result;
  // Every failure leaves through here before ok is set, so the returned result has ok false even
  // if earlier statements already added to changes.
  const auto fail = [&](const std::string& pMessage) {
    if (pIsReported) {
      reportStatementError(pSql, pMessage, pErrorInfo);
    } else {
      pErrorInfo = pSql + "\r\n" + pMessage;
    }
    return result;
  };
  if (mSqliteConnection == nullptr) {
    return fail(kNotOpen);
  }
  const char* next = pSql.c_str();
  const char* const end = next + pSql.size();
  bool haveScalar = false;
  while (next < end) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // Prepare compiles one statement and sets tail to the text after it. "Insert ...;SELECT
    // last_insert_rowid();" therefore takes two passes, and the second statement is compiled only
    // after the first has run, so it can rely on what the first did.
    if (sqlite3_prepare_v2(mSqliteConnection, next, static_cast<int>(end - next), &stmt, &tail) !=
        SQLITE_OK) {
      return fail(sqlite3_errmsg(mSqliteConnection));
    }
    next = tail;
    if (stmt == nullptr) {  // only blanks or comments were left
      continue;
    }
    if (pValues != nullptr) {
      subSetParameterOnlyStringType(stmt, *pValues);
    }
    // The connection's running total is compared before and after the statement, because
    // sqlite3_changes would still show the previous count after a SELECT. An insert of one row
    // followed by a SELECT adds 1 and then 0. Rows changed by triggers are counted too.
    const int64_t changesBefore = sqlite3_total_changes64(mSqliteConnection);
    int rc;
    // Steps through to the end even though only one value is kept, so that the statement completes
    // and a late error is noticed.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      // Only the first row of the whole script counts. An insert yields no row, so in an insert
      // followed by SELECT last_insert_rowid() the kept value is the new id.
      if (!haveScalar) {
        result.scalar = CCursor::columnValue(stmt, 0);
        haveScalar = true;
      }
    }
    result.changes +=
        static_cast<int32_t>(sqlite3_total_changes64(mSqliteConnection) - changesBefore);
    // Copied before the statement is finalized, since SQLite may overwrite its message buffer on a
    // later call.
    const std::string message = rc != SQLITE_DONE ? sqlite3_errmsg(mSqliteConnection) : "";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      return fail(message);
    }
  }
  result.ok = true;
  return result;
}

std::unique_ptr<CCursor> CSqliteHelper::query(const std::string& pSql, ErrorInfo& pErrorInfo) {
  return query(pSql, nullptr, pErrorInfo);
}

// Unlike run, this compiles only the first statement of the text; the end pointer is not asked
// for, and anything after that statement is not executed.
std::unique_ptr<CCursor> CSqliteHelper::query(const std::string& pSql,
                                              const CContentValues* pCContentValues,
                                              ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  if (mSqliteConnection == nullptr) {
    reportStatementError(pSql, kNotOpen, pErrorInfo);
    return nullptr;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(mSqliteConnection, pSql.c_str(), static_cast<int>(pSql.size()), &stmt,
                         nullptr) != SQLITE_OK) {
    reportStatementError(pSql, sqlite3_errmsg(mSqliteConnection), pErrorInfo);
    return nullptr;
  }
  // Blank text or a lone comment compiles without error but gives no statement, so this case needs
  // its own message.
  if (stmt == nullptr) {
    reportStatementError(pSql, "no statement to run", pErrorInfo);
    return nullptr;
  }
  if (pCContentValues != nullptr) {
    subSetParameterOnlyStringType(stmt, *pCContentValues);
  }
  // The first step runs the query, so that a locked or damaged file is reported here.
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    reportStatementError(pSql, sqlite3_errmsg(mSqliteConnection), pErrorInfo);
    sqlite3_finalize(stmt);
    return nullptr;
  }
  // The cursor takes over the statement, so it is not finalized here. It also gets the result of
  // the step already made, because stepping again would lose the first row.
  return std::make_unique<CCursor>(stmt, rc);
}

std::unique_ptr<CCursor> CSqliteHelper::query(
    const std::string& table, const std::vector<std::optional<std::string>>& columns,
    const std::string& selection, const std::vector<std::string>& /*selectionArgs*/,
    const std::string& groupBy, const std::string& having, const std::string& orderBy,
    const std::string& limit, ErrorInfo& pSqlErrorInfo) {
  pSqlErrorInfo.reset();
  std::string sql;
  try {
    sql = CSqliteQueryBuilder::buildQueryString(false, table, columns, selection, groupBy, having,
                                                orderBy, limit);
  } catch (const std::invalid_argument& e) {
    reportError(std::string("ArgumentException: ") + e.what(), pSqlErrorInfo);
    return nullptr;
  }
  return query(sql, pSqlErrorInfo);
}

std::unique_ptr<CCursor> CSqliteHelper::query(const std::string& table,
                                              const std::string& selection,
                                              const std::string& orderBy, const std::string& limit,
                                              ErrorInfo& pSqlErrorInfo) {
  // The empty column list selects "*", and the empty groupBy and having pass the builder's check
  // as a pair.
  return query(table, {}, selection, {}, "", "", orderBy, limit, pSqlErrorInfo);
}

int32_t CSqliteHelper::executeNonQuery(const std::string& pSql,
                                       const CContentValues* pCContentValues,
                                       ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  const RunResult result = run(pSql, pCContentValues, pErrorInfo);
  // A failure gives -1 even if earlier statements of the script changed rows. Those changes are
  // not undone here; without an open transaction they are already committed.
  return result.ok ? result.changes : -1;
}

int32_t CSqliteHelper::executeNonQuery(const std::string& sqlScript, ErrorInfo& pErrorInfo) {
  return executeNonQuery(sqlScript, nullptr, pErrorInfo);
}

CValue CSqliteHelper::executeScalar(const std::string& pSql, ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  RunResult result = run(pSql, nullptr, pErrorInfo);
  // An error and a query without rows both give an empty value; pErrorInfo tells them apart.
  return result.ok ? std::move(result.scalar) : CValue();
}

// Decides how an entry appears in a statement: text as "@key", to be bound later, and other values
// as quoted literals. Statements built with it must be run with the same map, or their text
// parameters stay unbound and read as NULL.
std::string CSqliteHelper::valueItem(const CContentValues& pContentValues, int32_t pIndex) {
  if (pContentValues.isText(pIndex)) {
    return "@" + pContentValues.getKey(pIndex);
  }
  return quoteValue(pContentValues.getValue(pIndex));
}

// With a text under "name" and a value written as 5 under "qty", table t gives "Insert into t
// ([name],[qty]) values (@name,'5');". A column with numeric affinity turns the quoted '5' back
// into a number when it is stored.
std::string CSqliteHelper::getInsertSql(const std::string& pTableName,
                                        const CContentValues& pContentValues,
                                        bool pIsReturnGeneratedKey) {
  std::string keys;
  std::string values;
  for (int32_t i = 0; i < pContentValues.getCount(); ++i) {
    if (i > 0) {
      keys += ',';
      values += ',';
    }
    keys += "[" + pContentValues.getKey(i) + "]";
    values += valueItem(pContentValues, i);
  }
  std::string sql = "Insert into " + pTableName + " (" + keys + ") values (" + values + ");";
  if (pIsReturnGeneratedKey) {
    // Goes into the same text so that run executes it right after the insert on the same
    // connection and returns the id as its scalar.
    sql += "SELECT last_insert_rowid();";
  }
  return sql;
}

// The same two entries with the clause "id=1" give "update t set [name]=@name,[qty]='5' where
// id=1;". An empty clause leaves out the where part, so every row is updated.
std::string CSqliteHelper::getUpdateString(const std::string& pTableName,
                                           const CContentValues& pContentValues,
                                           const std::string& whereClause) {
  std::string sql = "update " + pTableName + " set ";
  for (int32_t i = 0; i < pContentValues.getCount(); ++i) {
    if (i > 0) {
      sql += ',';
    }
    sql += "[" + pContentValues.getKey(i) + "]=" + valueItem(pContentValues, i);
  }
  if (!whereClause.empty()) {
    sql += " where " + whereClause;
  }
  sql += ';';
  return sql;
}

// Despite the name, text entries are included, as their "@key" parameters. The two entries above
// give "(name, qty)" and "(@name, '5')". A null or empty map leaves both texts empty, without
// parentheses.
void CSqliteHelper::subMakeColumnsValuesExceptStringType(const CContentValues* pContentValues,
                                                         std::string& pColumns,
                                                         std::string& pValues) {
  pColumns.clear();
  pValues.clear();
  if (pContentValues == nullptr || pContentValues->getCount() == 0) {
    return;
  }
  for (int32_t i = 0; i < pContentValues->getCount(); ++i) {
    pColumns += (i > 0 ? ", " : "(") + pContentValues->getKey(i);
    pValues += (i > 0 ? ", " : "(") + valueItem(*pContentValues, i);
  }
  pColumns += ')';
  pValues += ')';
}

int64_t CSqliteHelper::insert(const std::string& pTableName, const CContentValues& pContentValues,
                              bool pIsReturnGeneratedKey, ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  const std::string sql = getInsertSql(pTableName, pContentValues, pIsReturnGeneratedKey);
  const RunResult result = run(sql, &pContentValues, pErrorInfo);
  if (!result.ok) {
    return -1;
  }
  // With a generated key the answer is the id from the trailing SELECT, otherwise the count of
  // changed rows.
  return pIsReturnGeneratedKey ? CConvert::toLong(result.scalar) : result.changes;
}

int64_t CSqliteHelper::insert(const std::string& pTableName, const CContentValues& pContentValues,
                              bool pIsReturnGeneratedKey) {
  ErrorInfo dropped;
  return insert(pTableName, pContentValues, pIsReturnGeneratedKey, dropped);
}

int32_t CSqliteHelper::update(const std::string& pTableName, const CContentValues& pContentValues,
                              const std::string& whereClause, ErrorInfo& pErrorInfo) {
  return executeNonQuery(getUpdateString(pTableName, pContentValues, whereClause), &pContentValues,
                         pErrorInfo);
}

int32_t CSqliteHelper::update(const std::string& pTableName, const CContentValues& pContentValues,
                              const std::string& whereClause) {
  ErrorInfo dropped;
  return update(pTableName, pContentValues, whereClause, dropped);
}

int32_t CSqliteHelper::updateBy_AssignID(const std::string& pTableName,
                                         const CContentValues& pContentValues,
                                         const std::string& pAssignID, ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  // The lookup by key gives null when the map lacks it. Testing first keeps the dereference below
  // valid and stops the update before any statement is built.
  if (pContentValues.getValue(pAssignID) == nullptr) {
    reportError("updateBy_AssignID on " + pTableName + ": the values hold no key " + pAssignID,
                pErrorInfo);
    return -1;
  }
  const CValue& id = *pContentValues.getValue(pAssignID);
  const std::string where =
      pAssignID + "=" +
      (std::holds_alternative<std::string>(id) ? "@" + pAssignID : quoteValue(id));
  return update(pTableName, pContentValues, where, pErrorInfo);
}

int32_t CSqliteHelper::replace(const std::string& pTableName, const CContentValues* pCContentValues,
                               ErrorInfo& pErrorInfo) {
  std::string columns;
  std::string values;
  subMakeColumnsValuesExceptStringType(pCContentValues, columns, values);
  return executeNonQuery("replace into " + pTableName + " " + columns + " values " + values + ";",
                         pCContentValues, pErrorInfo);
}

int32_t CSqliteHelper::delete_(const std::string& pTableName, const std::string& pWhereClause,
                               const std::vector<std::string>& /*pWhereArgs*/,
                               ErrorInfo& pErrorInfo) {
  std::string sql = "DELETE FROM " + pTableName + " ";
  if (!CStringUtil::isEmpty(pWhereClause)) {
    sql += " where " + pWhereClause;
  }
  return executeNonQuery(sql, nullptr, pErrorInfo);
}

int32_t CSqliteHelper::delete_(const std::string& pTableName, const std::string& pWhereClause) {
  ErrorInfo dropped;
  return delete_(pTableName, pWhereClause, {}, dropped);
}

int64_t CSqliteHelper::getTotalCount(const std::string& pTableName, const std::string& pWhereClause,
                                     ErrorInfo& pErrorInfo) {
  std::string sql = "select count(1) from " + pTableName;
  if (!pWhereClause.empty()) {
    sql += " where " + pWhereClause;
  }
  // An error also ends as 0 here, so a caller that must tell an empty table from a failed count
  // has to look at pErrorInfo.
  return CConvert::toLong(executeScalar(sql, pErrorInfo));
}

bool CSqliteHelper::execBatchSql(const std::vector<std::string>& pListSql,
                                 ErrorInfo& pErrorInfo) {
  // BEGIN changes no rows and returns 0 on success, so only a negative result means failure. The
  // same holds for COMMIT below.
  if (executeNonQuery("BEGIN", nullptr, pErrorInfo) < 0) {
    return false;  // without a transaction the statements would commit one by one
  }
  for (const std::string& sql : pListSql) {
    ErrorInfo swallowed;
    // The error goes into a slot that is dropped, and false keeps it out of the logs. If an entry
    // holds several statements, run stops at its first failing one, and the loop goes on with the
    // next entry.
    run(sql, nullptr, swallowed, false);
  }
  if (executeNonQuery("COMMIT", nullptr, pErrorInfo) < 0) {
    // A commit that failed (a locked file) leaves the transaction open; end it, so the
    // connection is usable again and nothing half-done stays pending.
    ErrorInfo rollbackError;
    // Has its own slot, so that the reason the commit failed stays in pErrorInfo.
    executeNonQuery("ROLLBACK", nullptr, rollbackError);
    return false;
  }
  return true;
}

// Tests in order the form of the string, the file and then the database, and stops at the first
// problem. Its own messages go only into the slot; a failing count query is also logged through
// executeScalar.
void CSqliteHelper::checkDB(ErrorInfo& pErrorInfo) {
  pErrorInfo.reset();
  const std::vector<std::string> pieces = CStringUtil::split(mConnectString, "=");
  if (pieces.size() < 2) {
    pErrorInfo = "連線參數錯誤!";
    return;
  }
  std::string path = pieces[1];
  if (path.ends_with(';')) {
    path.pop_back();
  }
  std::error_code error;
  // The overload with an error code returns false for a path that cannot be examined, where the
  // other one would throw.
  if (!std::filesystem::is_regular_file(path, error)) {
    pErrorInfo = "該路徑找不到資料庫檔案!";
    return;
  }
  ErrorInfo countError;
  // Opening a file does not yet prove that it is a database, as SQLite reads it only when needed.
  // Counting the schema entries forces that read. A database without any tables counts 0 and is
  // reported as a failure too.
  const int32_t count =
      CConvert::toInt(executeScalar("Select count(*) From MAIN.[sqlite_master] ", countError));
  if (count == 0 || countError) {
    pErrorInfo = "連線資料庫失敗!";
  }
}

}  // namespace Assets::Scripts::SqliteUtility
