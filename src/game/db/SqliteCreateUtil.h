// The one helper on the installed catalogue dbPuzzle.db and the two data-access objects on
// it, created on first use and kept open for the life of the process.
#pragma once

#include <memory>

#include "game/db/TblCategoryDAL.h"
#include "game/db/TblPuzzleDAL.h"
#include "sqlite/helper/CSqliteHelper.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

class SqliteCreateUtil {
 public:
  SqliteCreateUtil() = delete;

  // Opens the connection on the first call (file logging off, the error text in
  // TempString::SqlErrorInfo). A database that cannot be opened still gives a helper, on
  // which every statement fails and says so.
  static SqliteUtility::CSqliteHelper& getInstance_dbPuzzle();
  static TblCategoryDAL& getInstance_TblCategoryDAL();
  static TblPuzzleDAL& getInstance_TblPuzzleDAL();
  // Drops the data-access objects and closes the connection; the next call opens the
  // installed catalogue of the data folder bound then (a world of its own starts this way).
  static void close();

 private:
  static inline std::unique_ptr<SqliteUtility::CSqliteHelper> sCSqliteHelper;
  static inline std::unique_ptr<TblCategoryDAL> sTblCategoryDAL;
  static inline std::unique_ptr<TblPuzzleDAL> sTblPuzzleDAL;
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
