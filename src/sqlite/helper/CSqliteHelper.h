// The one door to a SQLite database file: opens it from a "URI=file:PATH" connection string,
// builds insert, update, replace, delete and count statements from column-value maps, runs
// statement text and hands back rows through CCursor. No database error escapes: each becomes
// an error text in the caller's slot, a line on standard error and, if enabled, a dated log line.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/value/CValue.h"
#include "sqlite/helper/CContentValues.h"
#include "sqlite/helper/CCursor.h"

namespace Assets::Scripts::SqliteUtility {

// An operation's error text: none when it succeeded.
using ErrorInfo = std::optional<std::string>;

class CSqliteHelper {
 public:
  static inline const std::string ConnectStringPrefix = "URI=file:";

  // Opens the file named after "URI=file:" (or "Data Source=") for reading and writing; a
  // missing file is not created. On failure the helper still exists and every statement on it
  // fails.
  CSqliteHelper(std::string ConnectString, bool pIsErrorLogToFile, std::string pErrorLogFilePath,
                ErrorInfo& pErrorInfo);
  virtual ~CSqliteHelper();
  CSqliteHelper(const CSqliteHelper&) = delete;
  CSqliteHelper& operator=(const CSqliteHelper&) = delete;

  const std::string& getConnectString() const { return mConnectString; }
  bool isOpen() const { return mSqliteConnection != nullptr; }

  // Rows of the statement, or none on error.
  std::unique_ptr<CCursor> query(const std::string& pSql, ErrorInfo& pErrorInfo);
  // The same with the map's text entries bound to their "@key" parameters, so that outside
  // text never becomes part of the statement.
  std::unique_ptr<CCursor> query(const std::string& pSql, const CContentValues* pCContentValues,
                                 ErrorInfo& pErrorInfo);
  // SELECT built by CSqliteQueryBuilder (no DISTINCT); selectionArgs is accepted and unused.
  std::unique_ptr<CCursor> query(const std::string& table,
                                 const std::vector<std::optional<std::string>>& columns,
                                 const std::string& selection,
                                 const std::vector<std::string>& selectionArgs,
                                 const std::string& groupBy, const std::string& having,
                                 const std::string& orderBy, const std::string& limit,
                                 ErrorInfo& pSqlErrorInfo);
  std::unique_ptr<CCursor> query(const std::string& table, const std::string& selection,
                                 const std::string& orderBy, const std::string& limit,
                                 ErrorInfo& pSqlErrorInfo);

  // Runs every statement of the text, binding the map's text entries to their "@key"
  // parameters: the rows changed, or -1 on error.
  int32_t executeNonQuery(const std::string& pSql, const CContentValues* pCContentValues,
                          ErrorInfo& pErrorInfo);
  int32_t executeNonQuery(const std::string& sqlScript, ErrorInfo& pErrorInfo);
  // The first column of the first row (none when there is no row or on error).
  CUtility::CValue executeScalar(const std::string& pSql, ErrorInfo& pErrorInfo);

  // The new row's id when pIsReturnGeneratedKey, else the rows inserted; -1 on error.
  int64_t insert(const std::string& pTableName, const CContentValues& pContentValues,
                 bool pIsReturnGeneratedKey, ErrorInfo& pErrorInfo);
  int64_t insert(const std::string& pTableName, const CContentValues& pContentValues,
                 bool pIsReturnGeneratedKey);
  int32_t update(const std::string& pTableName, const CContentValues& pContentValues,
                 const std::string& whereClause, ErrorInfo& pErrorInfo);
  int32_t update(const std::string& pTableName, const CContentValues& pContentValues,
                 const std::string& whereClause);
  // Updates the rows whose column pAssignID holds the map's own value for that key.
  int32_t updateBy_AssignID(const std::string& pTableName, const CContentValues& pContentValues,
                            const std::string& pAssignID, ErrorInfo& pErrorInfo);
  virtual int32_t replace(const std::string& pTableName, const CContentValues* pCContentValues,
                          ErrorInfo& pErrorInfo);
  // DELETE (named with a trailing underscore: delete is a C++ keyword). pWhereArgs is
  // accepted and unused; an empty clause deletes every row.
  int32_t delete_(const std::string& pTableName, const std::string& pWhereClause,
                  const std::vector<std::string>& pWhereArgs, ErrorInfo& pErrorInfo);
  int32_t delete_(const std::string& pTableName, const std::string& pWhereClause);
  // Rows of the table matching the clause; 0 on error.
  int64_t getTotalCount(const std::string& pTableName, const std::string& pWhereClause,
                        ErrorInfo& pErrorInfo);
  // Runs the statements in one transaction; a failing statement is skipped, the rest commit.
  // False, with the error in pErrorInfo (reported like any other), when the transaction
  // could not begin or commit ("database is locked"): then none of the statements took effect.
  bool execBatchSql(const std::vector<std::string>& pListSql, ErrorInfo& pErrorInfo);
  // Health check of the connection string's path and of the database behind it.
  void checkDB(ErrorInfo& pErrorInfo);
  void close();

  // Reports an error text the helper's way: into the slot, on standard error and, when
  // enabled, into the dated log file. Also for callers that find a result unusable.
  void reportError(const std::string& pErrorText, ErrorInfo& pErrorInfo) const;

  static std::string getInsertSql(const std::string& pTableName,
                                  const CContentValues& pContentValues, bool pIsReturnGeneratedKey);
  static std::string getUpdateString(const std::string& pTableName,
                                     const CContentValues& pContentValues,
                                     const std::string& whereClause);

 private:
  struct RunResult {
    bool ok = false;
    int32_t changes = 0;
    CUtility::CValue scalar;
  };

  // Runs every statement of pSql in order, stopping at the first that fails; the failure is
  // reported unless pIsReported is false (then it is only put in the slot).
  RunResult run(const std::string& pSql, const CContentValues* pValues, ErrorInfo& pErrorInfo,
                bool pIsReported = true);
  void reportStatementError(const std::string& pSql, const std::string& pMessage,
                            ErrorInfo& pErrorInfo) const;
  static void subSetParameterOnlyStringType(sqlite3_stmt* cmd,
                                            const CContentValues& pJContentValues);
  static void subMakeColumnsValuesExceptStringType(const CContentValues* pContentValues,
                                                   std::string& pColumns, std::string& pValues);
  static std::string valueItem(const CContentValues& pContentValues, int32_t pIndex);

  std::string mConnectString;
  sqlite3* mSqliteConnection = nullptr;
  bool mIsErrorLogToFile = false;
  std::string mErrorLogFilePath;
};

}  // namespace Assets::Scripts::SqliteUtility
