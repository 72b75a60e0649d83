// The catalogue's connection string, built on the writable data folder given at start-up.
#include "sqlite/const/ConstDatabase.h"

#include "library/log/CLog.h"
#include "sqlite/helper/CSqliteHelper.h"

namespace Assets::Scripts::Sqlite {

// Stores the folder once for the process and joins it into a connection string on each request, so
// the folder must be set first.
void ConstDatabase::setWritableDataFolder(const std::string& pFolderPath) {
  sWritableDataFolder = pFolderPath;
  // The size test keeps a lone "/"; "/data//" becomes "/data".
  while (sWritableDataFolder.size() > 1 && sWritableDataFolder.ends_with('/')) {
    sWritableDataFolder.pop_back();
  }
}

const std::string& ConstDatabase::getWritableDataFolder() { return sWritableDataFolder; }

std::string ConstDatabase::getConnectString_Client_dbPuzzle_Path() {
  // Only logged: the string is still built, with an empty folder.
  if (sWritableDataFolder.empty()) {
    CUtility::CLog::w("[Warnning] ConstDatabase: the writable data folder is not set");
  }
  return SqliteUtility::CSqliteHelper::ConnectStringPrefix + sWritableDataFolder + "/" +
         Const_dbPuzzle;
}

}  // namespace Assets::Scripts::Sqlite
