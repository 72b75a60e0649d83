// What the two catalogue data-access objects share: turning a table's rows into records
// (refusing a result that lacks a column or holds a value of another type), reading one
// record, and writing records back through the helper. The columns are the record's field
// table (AS_RECORD), so each is named once, in the record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/record/CRecord.h"
#include "sqlite/helper/CContentValues.h"
#include "sqlite/helper/CCursor.h"
#include "sqlite/helper/CSqliteHelper.h"
#include "sqlite/helper/CSqliteQueryBuilder.h"
#include "sqlite/helper/TempString.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

template <class TData, class TCol>
class TblDALBase {
 public:
  virtual ~TblDALBase() = default;
  TblDALBase(const TblDALBase&) = delete;
  TblDALBase& operator=(const TblDALBase&) = delete;

  // One entry per column, named and typed as the table stores it; _id only when asked.
  SqliteUtility::CContentValues toContentValues(const TData& pData, bool pIsIncludeAutoID) const {
    SqliteUtility::CContentValues values;
    for (const CUtility::CFieldInfo& field : table().fields()) {
      if (pIsIncludeAutoID || field.name() != "_id") values.put(field.name(), field.read(&pData));
    }
    return values;
  }

  // The new row's _id (assigned by SQLite), or -1 on error.
  int64_t insert(const TData& pData) {
    return mCSQLiteHelper->insert(mTableName, toContentValues(pData, false), true,
                                  SqliteUtility::TempString::SqlErrorInfo);
  }

  // Writes every column of the row whose _id is the record's: rows changed, or -1.
  int32_t updateByAutoID(const TData& pData) {
    return mCSQLiteHelper->update(mTableName, toContentValues(pData, true),
                                  "_id=" + std::to_string(pData._id),
                                  SqliteUtility::TempString::SqlErrorInfo);
  }

  // One new record per row of SELECT * FROM the table WHERE pSelection ORDER BY pOrderBy,
  // in the order the rows come. Empty when the query fails or its rows cannot be read as
  // records; TempString::SqlErrorInfo then says why.
  std::shared_ptr<TCol> searchCol(const std::string& pSelection, const std::string& pOrderBy) {
    return searchCol(pSelection, pOrderBy, nullptr);
  }

  // The first record of searchCol, or none.
  std::shared_ptr<TData> getData(const std::string& pSelection, const std::string& pOrderBy) {
    return first(searchCol(pSelection, pOrderBy));
  }

  std::shared_ptr<TData> getByAutoID(int32_t p_id) {
    return getData("_id=" + std::to_string(p_id), "");
  }

 protected:
  // The helper is shared, not owned: it must outlive the data-access object.
  TblDALBase(SqliteUtility::CSqliteHelper& pCSqliteHelper, std::string pTableName)
      : mCSQLiteHelper(&pCSqliteHelper), mTableName(std::move(pTableName)) {}

  static const CUtility::CRecordType& table() { return CUtility::CRecordBuilder<TData>::type(); }

  // The table's columns, every one of which a result must have.
  static const std::vector<std::string>& getColumnNames() {
    static const std::vector<std::string> columns = [] {
      std::vector<std::string> names;
      for (const CUtility::CFieldInfo& field : table().fields()) names.push_back(field.name());
      return names;
    }();
    return columns;
  }

  // Reads the current row into a new record, each column by its field's type (a value of
  // another type is the cursor's error), then lets the record derive what it derives.
  static void readRecord(SqliteUtility::CCursor& pCursor, TData& pData) {
    for (const CUtility::CFieldInfo& field : table().fields()) {
      field.assign(&pData, readColumn(pCursor, field));
    }
    if constexpr (requires { pData.initialEnums(); }) pData.initialEnums();
  }

  // searchCol with the selection's "@name" parameters bound from pSelectionValues.
  std::shared_ptr<TCol> searchCol(const std::string& pSelection, const std::string& pOrderBy,
                                  const SqliteUtility::CContentValues* pSelectionValues) {
    auto col = std::make_shared<TCol>();
    auto& errorInfo = SqliteUtility::TempString::SqlErrorInfo;
    const std::string sql = SqliteUtility::CSqliteQueryBuilder::buildQueryString(
        false, mTableName, {}, pSelection, "", "", pOrderBy, "");
    const auto cursor = mCSQLiteHelper->query(sql, pSelectionValues, errorInfo);
    if (!cursor) {
      return col;
    }
    for (const std::string& column : getColumnNames()) {
      if (!cursor->hasColumn(column)) {
        std::string error = sql;
        error += "\r\nno such column: ";
        error += column;
        mCSQLiteHelper->reportError(error, errorInfo);
        return col;
      }
    }
    while (cursor->isRead()) {
      auto record = std::make_shared<TData>();
      readRecord(*cursor, *record);
      if (cursor->getError()) {
        break;
      }
      col->add(record);
    }
    if (cursor->getError()) {
      errorInfo = cursor->getError();  // the cursor has logged it
      col->clear();
    }
    cursor->dispose();
    return col;
  }

  static CUtility::CValue readColumn(SqliteUtility::CCursor& pCursor,
                                     const CUtility::CFieldInfo& pField) {
    switch (pField.kind()) {
      case CUtility::CFieldKind::Bool:
        return pCursor.getBool(pField.name());
      case CUtility::CFieldKind::Int:
        return pCursor.getInt(pField.name());
      case CUtility::CFieldKind::Long:
        return pCursor.getLong(pField.name());
      case CUtility::CFieldKind::String:
        return pCursor.getString(pField.name());
      default:
        return pCursor.getValue(pField.name());
    }
  }

  static std::shared_ptr<TData> first(const std::shared_ptr<TCol>& pCol) {
    return pCol->empty() ? nullptr : pCol->front();
  }

  SqliteUtility::CSqliteHelper* mCSQLiteHelper;
  std::string mTableName;
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
