// The rows of one query, read forward once. Each column comes out as a loose value and the
// typed getters convert it; NULL reads as 0, false, the empty text or the zero date. A value
// that does not read as the asked type, or a column the result lacks, gives the default and
// is recorded (getError), so callers can refuse a table whose shape is not what they expect.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/value/CDateTime.h"
#include "library/value/CValue.h"
#include "sqlite/helper/ICursor.h"

namespace Assets::Scripts::SqliteUtility {

class CCursor : public ICursor {
 public:
  // Takes ownership of a prepared statement that has been stepped once; pFirstStep is the
  // result of that step (SQLITE_ROW or SQLITE_DONE).
  CCursor(sqlite3_stmt* pStatement, int pFirstStep);
  ~CCursor() override;
  CCursor(const CCursor&) = delete;
  CCursor& operator=(const CCursor&) = delete;

  int32_t getInt(const std::string& pColumnName) override;
  int16_t getShort(const std::string& pColumnName);
  int64_t getLong(const std::string& pColumnName) override;
  float getFloat(const std::string& pColumnName) override;
  double getDouble(const std::string& pColumnName) override;
  bool getBool(const std::string& pColumnName) override;
  std::string getString(const std::string& pColumnName) override;
  CUtility::CDateTime getDateTime(const std::string& pColumnName);
  CUtility::CDateTime getDateTimeFromLong(const std::string& pColumnName);
  CUtility::CDateTime getDateTimeFromInt(const std::string& pColumnName);

  // The column's value on the current row: none for NULL, a 64-bit integer, a double, or
  // a text (blobs come out as their bytes in a text).
  CUtility::CValue getValue(const std::string& pColumnName);
  bool hasColumn(const std::string& pColumnName) const;
  const std::vector<std::string>& getColumnNames() const { return mColumnNames; }
  // The statement's text (empty once disposed).
  std::string getSql() const;

  int64_t _getLongByIndex(int32_t pIndex);

  // A statement's column on its current row as a loose value (see getValue).
  static CUtility::CValue columnValue(sqlite3_stmt* pStatement, int pIndex);

  // Moves to the next row (the first on the first call); false when there is none or the
  // read failed (getError then says why).
  bool isRead() override;
  void dispose() override;

  // The first problem met while reading: the statement's SQL, "\r\n" and what went wrong.
  const std::optional<std::string>& getError() const { return mError; }

 private:
  // The index of the column on the current row, or -1 after recording why there is none.
  int currentColumn(const std::string& pColumnName);
  // The column's value as T: T's zero for NULL, and after recording why, for a value that
  // does not read as T (pTypeName says what T is).
  template <class T>
  T readAs(const std::string& pColumnName, const char* pTypeName);
  void recordError(const std::string& pWhat);

  sqlite3_stmt* mSqliteDataReader = nullptr;
  std::vector<std::string> mColumnNames;
  int mPendingStep;  // the constructor's step, handed out by the first isRead()
  bool mOnRow = false;
  std::optional<std::string> mError;
};

}  // namespace Assets::Scripts::SqliteUtility
