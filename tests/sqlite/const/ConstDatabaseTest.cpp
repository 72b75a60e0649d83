// The catalogue's connection string on the writable data folder.
#include "sqlite/const/ConstDatabase.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::Sqlite::ConstDatabase;

// The data folder is state shared by the whole class, so each call to setWritableDataFolder
// replaces the last one for later readers.
TEST(ConstDatabaseTest, ConnectStringNamesTheCopyInTheDataFolder) {
  EXPECT_EQ(ConstDatabase::Const_dbPuzzle, "dbPuzzle.db");
  ConstDatabase::setWritableDataFolder("/data/files");
  EXPECT_EQ(ConstDatabase::getConnectString_Client_dbPuzzle_Path(),
            "URI=file:/data/files/dbPuzzle.db");
  // A trailing slash must not be doubled: both spellings of the folder give the same string.
  ConstDatabase::setWritableDataFolder("/data/files/");
  EXPECT_EQ(ConstDatabase::getConnectString_Client_dbPuzzle_Path(),
            "URI=file:/data/files/dbPuzzle.db");
}

}  // namespace
