// Lazy creation of the catalogue's connection and data-access objects.
#include "game/db/SqliteCreateUtil.h"

#include "sqlite/const/ConstDatabase.h"
#include "sqlite/helper/TempString.h"
#include "toolkit/db/USqliteCopyUtil.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using Assets::Scripts::Sqlite::ConstDatabase;
using SqliteUtility::CSqliteHelper;
using SqliteUtility::TempString;

// Hands out one shared connection and the two data-access objects built on it, each made when
// first asked for. Asking for either object opens the connection if needed.
CSqliteHelper& SqliteCreateUtil::getInstance_dbPuzzle() {
  if (!sCSqliteHelper) {
    // The running world's data folder, even when no installation was asked for first.
    UUtility::USqliteCopyUtil::bindWritableDataFolder();
    // The connect string and log path are read here, so the data folder has to be bound before
    // this statement.
    sCSqliteHelper = std::make_unique<CSqliteHelper>(
        ConstDatabase::getConnectString_Client_dbPuzzle_Path(), false,
        ConstDatabase::getWritableDataFolder() + "/Log/SqliteError.txt", TempString::SqlErrorInfo);
  }
  return *sCSqliteHelper;
}

TblCategoryDAL& SqliteCreateUtil::getInstance_TblCategoryDAL() {
  if (!sTblCategoryDAL) {
    sTblCategoryDAL = std::make_unique<TblCategoryDAL>(getInstance_dbPuzzle());
  }
  return *sTblCategoryDAL;
}

TblPuzzleDAL& SqliteCreateUtil::getInstance_TblPuzzleDAL() {
  if (!sTblPuzzleDAL) {
    sTblPuzzleDAL = std::make_unique<TblPuzzleDAL>(getInstance_dbPuzzle());
  }
  return *sTblPuzzleDAL;
}

void SqliteCreateUtil::close() {
  // The data-access objects hold a plain pointer to the helper, so they go before it. References
  // obtained earlier from the getters dangle after this call and must be fetched again.
  sTblCategoryDAL.reset();
  sTblPuzzleDAL.reset();
  sCSqliteHelper.reset();
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
