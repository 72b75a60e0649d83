// Reading one query's rows: stepping, finding columns by name and reading each value as the
// asked type, recording the first value or column that cannot be read that way.
#include "sqlite/helper/CCursor.h"

#include <strings.h>

#include "library/convert/CConvert.h"
#include "library/log/CLog.h"

namespace Assets::Scripts::SqliteUtility {

using CUtility::CConvert;
using CUtility::CDateTime;
using CUtility::CLog;
using CUtility::CValue;

namespace {

// Wraps one prepared statement and hands out its rows. The caller loops on isRead, which sets
// mOnRow; the named getters then find the column through currentColumn, copy the value out with
// columnValue and convert it, the numeric ones through readAs. A problem found by the cursor does
// not throw: recordError keeps the first one in mError and the getter returns a zero or empty
// value. dispose finalizes the statement, after which no row can be read.
bool equalsIgnoreCase(std::string_view pText, std::string_view pWord) {
  return pText.size() == pWord.size() && strncasecmp(pText.data(), pWord.data(), pWord.size()) == 0;
}

std::string_view trim(std::string_view pText) {
  const auto first = pText.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  return pText.substr(first, pText.find_last_not_of(" \t\r\n") - first + 1);
}

std::string quoted(const CValue& pValue) {
  std::string text = CConvert::toString(pValue);
  if (text.size() > 40) {
    text = text.substr(0, 40) + "...";
  }
  return "'" + text + "'";
}

}  // namespace

// Takes over the statement, which dispose finalizes. A pFirstStep of -1 means the statement still
// has to be stepped; any other value is a step result already obtained, which the first isRead
// uses.
CCursor::CCursor(sqlite3_stmt* pStatement, int pFirstStep)
    : mSqliteDataReader(pStatement), mPendingStep(pFirstStep) {
  const int count = sqlite3_column_count(mSqliteDataReader);
  mColumnNames.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(mSqliteDataReader, i);
    // A null name still takes a slot, so that positions here match SQLite's column indexes.
    mColumnNames.emplace_back(name != nullptr ? name : "");
  }
}

CCursor::~CCursor() { dispose(); }

bool CCursor::isRead() {
  if (mSqliteDataReader == nullptr) {
    return false;
  }
  int rc = mPendingStep;
  if (rc == -1) {
    rc = sqlite3_step(mSqliteDataReader);
  } else if (rc == SQLITE_DONE) {
    return mOnRow = false;  // never step a finished statement: it would start over
  }
  // A pending result is used up once; from then on each call steps, until the end or an error puts
  // SQLITE_DONE here for good.
  mPendingStep = -1;
  mOnRow = rc == SQLITE_ROW;
  if (rc == SQLITE_DONE) {
    mPendingStep = SQLITE_DONE;
  } else if (rc != SQLITE_ROW) {
    recordError(sqlite3_errmsg(sqlite3_db_handle(mSqliteDataReader)));
    mPendingStep = SQLITE_DONE;
  }
  return mOnRow;
}

void CCursor::dispose() {
  if (mSqliteDataReader != nullptr) {
    sqlite3_finalize(mSqliteDataReader);
    mSqliteDataReader = nullptr;
  }
  mOnRow = false;
}

bool CCursor::hasColumn(const std::string& pColumnName) const {
  for (const std::string& name : mColumnNames) {
    if (strcasecmp(name.c_str(), pColumnName.c_str()) == 0) {
      return true;
    }
  }
  return false;
}

int CCursor::currentColumn(const std::string& pColumnName) {
  if (!mOnRow) {
    recordError("no current row to read " + pColumnName + " from");
    return -1;
  }
  const int count = static_cast<int>(mColumnNames.size());
  // An exact match wins over one that differs in case: with columns ID and id, asking for id gives
  // position 1.
  for (int i = 0; i < count; ++i) {
    if (mColumnNames[static_cast<size_t>(i)] == pColumnName) {
      return i;
    }
  }
  for (int i = 0; i < count; ++i) {  // SQLite's own names ignore letter case
    if (strcasecmp(mColumnNames[static_cast<size_t>(i)].c_str(), pColumnName.c_str()) == 0) {
      return i;
    }
  }
  recordError("no such column: " + pColumnName);
  return -1;
}

CValue CCursor::columnValue(sqlite3_stmt* pStatement, int pIndex) {
  switch (sqlite3_column_type(pStatement, pIndex)) {
    case SQLITE_INTEGER:
      return CValue(static_cast<int64_t>(sqlite3_column_int64(pStatement, pIndex)));
    case SQLITE_FLOAT:
      return CValue(sqlite3_column_double(pStatement, pIndex));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      // The blob call with the byte count keeps zero bytes inside a text, and a null pointer for
      // an empty blob becomes the empty text. The string copies the bytes, since SQLite's buffer
      // lasts only until the next step or finalize.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(pStatement, pIndex));
      const int size = sqlite3_column_bytes(pStatement, pIndex);
      return CValue(std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(size)));
    }
    default:
      return {};
  }
}

CValue CCursor::getValue(const std::string& pColumnName) {
  const int index = currentColumn(pColumnName);
  return index >= 0 ? columnValue(mSqliteDataReader, index) : CValue();
}

template <class T>
T CCursor::readAs(const std::string& pColumnName, const char* pTypeName) {
  const int index = currentColumn(pColumnName);
  if (index < 0) {
    return T{};
  }
  const int type = sqlite3_column_type(mSqliteDataReader, index);
  // NULL gives zero without an error, unlike a value that fails to convert.
  if (type == SQLITE_NULL) {
    return T{};
  }
  const CValue value = columnValue(mSqliteDataReader, index);
  std::string why;
  std::optional<T> result;
  // columnValue returns a blob as a string, so without this test a blob with the bytes "12" could
  // be converted as a text.
  if (type != SQLITE_BLOB) {
    result = CConvert::tryConvert<T>(value, &why);
  }
  if (!result) {
    recordError("column " + pColumnName + " holds " +
                (type == SQLITE_BLOB ? std::string("a blob") : quoted(value)) +
                ", which does not read as " + pTypeName);
    return T{};
  }
  return *result;
}

int32_t CCursor::getInt(const std::string& pColumnName) {
  return readAs<int32_t>(pColumnName, "a 32-bit integer");
}

int16_t CCursor::getShort(const std::string& pColumnName) {
  return readAs<int16_t>(pColumnName, "a 16-bit integer");
}

int64_t CCursor::getLong(const std::string& pColumnName) {
  return readAs<int64_t>(pColumnName, "a 64-bit integer");
}

float CCursor::getFloat(const std::string& pColumnName) {
  return readAs<float>(pColumnName, "a number");
}

double CCursor::getDouble(const std::string& pColumnName) {
  return readAs<double>(pColumnName, "a number");
}

bool CCursor::getBool(const std::string& pColumnName) {
  const int index = currentColumn(pColumnName);
  if (index < 0) {
    return false;
  }
  switch (sqlite3_column_type(mSqliteDataReader, index)) {
    case SQLITE_NULL:
      return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      // Any nonzero number is true, so 0.5 and -1 are.
      return sqlite3_column_double(mSqliteDataReader, index) != 0.0;
    default:
      break;
  }
  // A text reads as a flag only when it plainly is one.
  const CValue value = columnValue(mSqliteDataReader, index);
  // Only texts and blobs get here, and columnValue gives a string for both, so std::get cannot
  // throw. The text " TRUE " reads as true; "yes" or an empty text is recorded and reads as false.
  const std::string_view text = trim(std::get<std::string>(value));
  if (text == "1" || equalsIgnoreCase(text, "true")) {
    return true;
  }
  if (text != "0" && !equalsIgnoreCase(text, "false")) {
    recordError("column " + pColumnName + " holds " + quoted(value) +
                ", which does not read as a boolean");
  }
  return false;
}

std::string CCursor::getString(const std::string& pColumnName) {
  CValue value = getValue(pColumnName);
  if (auto* text = std::get_if<std::string>(&value)) {
    return std::move(*text);
  }
  return CConvert::toString(value);  // NULL gives the empty text
}

CDateTime CCursor::getDateTime(const std::string& pColumnName) {
  const CValue value = getValue(pColumnName);
  if (std::holds_alternative<std::monostate>(value)) {
    return CDateTime();
  }
  return CConvert::stringToDate(CConvert::toString(value));
}

CDateTime CCursor::getDateTimeFromLong(const std::string& pColumnName) {
  const int64_t digits = getLong(pColumnName);
  // Zero stands for the zero date, which also covers NULL and a failed read, since getLong returns
  // 0 for them.
  return digits == 0 ? CDateTime() : CConvert::longToDate(digits);
}

CDateTime CCursor::getDateTimeFromInt(const std::string& pColumnName) {
  const int32_t digits = getInt(pColumnName);
  return digits == 0 ? CDateTime() : CConvert::intToDate(digits);
}

int64_t CCursor::_getLongByIndex(int32_t pIndex) {
  // mOnRow is false after dispose, so the statement read below is never null.
  if (!mOnRow || pIndex < 0 || pIndex >= static_cast<int32_t>(mColumnNames.size())) {
    recordError("no column at position " + std::to_string(pIndex));
    return 0;
  }
  // SQLite converts here itself: NULL gives 0 and the text "12abc" gives 12, with no error
  // recorded.
  return sqlite3_column_int64(mSqliteDataReader, pIndex);
}

std::string CCursor::getSql() const {
  // recordError calls this even after dispose, when there is no statement.
  const char* sql = mSqliteDataReader != nullptr ? sqlite3_sql(mSqliteDataReader) : nullptr;
  return sql != nullptr ? sql : "";
}

void CCursor::recordError(const std::string& pWhat) {
  if (mError) {
    return;  // the first problem says it; a bad column would otherwise repeat on every row
  }
  mError = getSql() + "\r\n" + pWhat;
  CLog::e("[Error] CCursor: " + *mError);
}

}  // namespace Assets::Scripts::SqliteUtility
