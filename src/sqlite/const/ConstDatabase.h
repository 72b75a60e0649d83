// The catalogue database's file name and the connection string of its installed copy in the
// writable data folder. The platform layer gives the folder at start-up; tests give a
// temporary one.
#pragma once

#include <string>

namespace Assets::Scripts::Sqlite {

class ConstDatabase {
 public:
  ConstDatabase() = delete;

  static inline const std::string Const_dbPuzzle = "dbPuzzle.db";

  // The writable data folder's absolute path, without a trailing "/".
  static void setWritableDataFolder(const std::string& pFolderPath);
  static const std::string& getWritableDataFolder();

  // "URI=file:" + writable data folder + "/dbPuzzle.db".
  static std::string getConnectString_Client_dbPuzzle_Path();

 private:
  static inline std::string sWritableDataFolder;
};

}  // namespace Assets::Scripts::Sqlite
