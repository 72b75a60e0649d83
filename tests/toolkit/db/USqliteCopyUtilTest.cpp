// Installing the catalogue: first start, over an empty copy, never over a used one, from a
// plain folder or a URL, a missing source, and a copy that fails half way.
#include "toolkit/db/USqliteCopyUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "sqlite/const/ConstDatabase.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility {
namespace {

namespace fs = std::filesystem;
using Sqlite::ConstDatabase;

const std::string kDb = ConstDatabase::Const_dbPuzzle;

// The catalogue the build makes for the tests.
fs::path builtCatalogue() {
  // The folder comes from the build as a macro, and the catalogue must have been built before the
  // tests run: fs::copy_file throws when its source is missing.
  return fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures" / "catalogue" / "dbPuzzle.db";
}

bool sameBytes(const fs::path& pA, const fs::path& pB) {
  return TempFolder::read(pA.string()) == TempFolder::read(pB.string());
}

// The parent folder is made first because ofstream does not create folders. The stream is a
// temporary, so the file is closed and complete when the statement ends; empty content still
// leaves a file of 0 bytes.
void writeFile(const fs::path& pFile, const std::string& pContent) {
  fs::create_directories(pFile.parent_path());
  std::ofstream(pFile, std::ios::binary) << pContent;
}

class Installation : public testing::Test {
 protected:
  // Two roots, the packaged file in the second, as with the source and build asset folders.
  Installation() : mHost({"first", "second"}) {}
  fs::path installed() const { return mHost.dataFolder() / kDb; }
  // Only the second root receives the file, so an installation has to look past the first. Call it
  // at most once per test, as fs::copy_file refuses an existing target.
  void package() { fs::copy_file(builtCatalogue(), mHost.path("second/" + kDb)); }

  toolkit_test::TestWorld mHost;
};

TEST_F(Installation, FirstStartCopiesThePackagedCatalogue) {
  package();
  engine::LogCapture log;
  ASSERT_FALSE(USqliteCopyUtil::IsDB_Exists(kDb));
  // A missing file has size 0, just like an empty one, so the size alone does not tell the two
  // apart.
  EXPECT_EQ(USqliteCopyUtil::getDB_size(kDb), 0);

  EXPECT_TRUE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "USqliteCopyUtil.SqliteFileCopyOverwrite"));
  EXPECT_TRUE(sameBytes(installed(), builtCatalogue()));
  EXPECT_EQ(USqliteCopyUtil::getDB_size(kDb),
            static_cast<int64_t>(fs::file_size(builtCatalogue())));
  // The copy goes through a temporary file with this ending, which must be gone after success.
  EXPECT_FALSE(fs::exists(installed().string() + ".part"));
  EXPECT_EQ(ConstDatabase::getConnectString_Client_dbPuzzle_Path(),
            "URI=file:" + mHost.dataFolder().string() + "/dbPuzzle.db");
}

TEST_F(Installation, AnEmptyCopyIsReplacedAndAUsedOneIsKept) {
  package();
  writeFile(installed(), "");
  EXPECT_TRUE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_TRUE(sameBytes(installed(), builtCatalogue()));

  // Any content keeps the file, even text that is no database. The capture starts after the first
  // installation, so zero info lines means that no second copy was begun.
  writeFile(installed(), "an older catalogue");
  engine::LogCapture log;
  EXPECT_TRUE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_EQ(TempFolder::read(installed()), "an older catalogue");
  EXPECT_EQ(log.count(engine::LogLevel::Info), 0u);
}

// Neither root holds the catalogue here, because package() is not called.
TEST_F(Installation, AMissingSourceLogsOneErrorAndInstallsNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                           "dbPuzzle.db does not exist in the read-only assets folder"));
  EXPECT_FALSE(fs::exists(installed()));
  EXPECT_EQ(USqliteCopyUtil::getDB_size(kDb), 0);
}

TEST_F(Installation, AFailedCopyKeepsTheOldCopy) {
  package();
  writeFile(installed(), "old");
  // A folder with something in it takes the temporary file's name, so no plain file can be opened
  // there.
  fs::create_directories(installed().string() +
                         ".part/blocker");  // the temporary file cannot be made
  engine::LogCapture log;
  // The copy is called directly, since installWhenMissingOrEmpty would keep the non-empty "old"
  // and never reach the failure.
  USqliteCopyUtil::SqliteFileCopyOverwrite(kDb);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "dbPuzzle.db was not installed"));
  EXPECT_EQ(TempFolder::read(installed()), "old");
}

TEST(USqliteCopyUtil, InstallsFromAnAssetsUrl) {
  // The second argument is put in front of the asset path, so the source becomes a URL and is
  // fetched as a download.
  toolkit_test::TestWorld host({"package"}, "file://");
  fs::copy_file(builtCatalogue(), host.path("package/" + kDb));
  EXPECT_EQ(USqliteCopyUtil::getSourcePath(kDb), "file://" + host.path("package/" + kDb));
  EXPECT_TRUE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_TRUE(sameBytes(host.dataFolder() / kDb, builtCatalogue()));
}

// The URL points to a file that was never put there. Unlike the folder case, the error looked for
// is the general one that the catalogue was not installed.
TEST(USqliteCopyUtil, AFailedDownloadInstallsNothing) {
  toolkit_test::TestWorld host({"package"}, "file://");
  engine::LogCapture log;
  EXPECT_FALSE(USqliteCopyUtil::installWhenMissingOrEmpty(kDb));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "dbPuzzle.db was not installed"));
  EXPECT_FALSE(fs::exists(host.dataFolder() / kDb));
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
