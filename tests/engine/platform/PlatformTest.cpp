// Platform facts: the device identifier is made once, atomically, and kept (a malformed
// file is kept aside); asset lookup by root order;
// the "file://" request loader.
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "engine/log/Log.h"
#include "engine/platform/RequestLoader.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

TEST(Platform, DeviceIdIsMadeOnFirstRunAndKept) {
  test::TempDir dir;
  std::string first;
  {
    // The first Platform is gone before the second is made, so an equal identifier can come from
    // the folder and not from a shared object.
    Platform p(dir.path() / "data", {});
    first = p.deviceUniqueIdentifier();
  }
  // The shape of a random (version 4) UUID in capitals: the third group starts with 4 and the
  // fourth with 8, 9, A or B.
  EXPECT_TRUE(std::regex_match(
      first, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
      << first;
  Platform again(dir.path() / "data", {});
  EXPECT_EQ(again.deviceUniqueIdentifier(), first);
  test::TempDir other;
  EXPECT_NE(Platform(other.path(), {}).deviceUniqueIdentifier(), first) << "another installation";
}

TEST(Platform, AMalformedDeviceIdFileIsKeptAsideAndReplacedWithAWarning) {
  test::TempDir dir;
  std::ofstream(dir.path() / Platform::kDeviceIdFile) << "not-an-id\n";
  LogCapture log;
  Platform p(dir.path(), {});
  const std::string id = p.deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "malformed"));
  // A second Platform reads the same value, so the replacement was stored and not just held in
  // memory.
  EXPECT_EQ(Platform(dir.path(), {}).deviceUniqueIdentifier(), id);
  std::ifstream aside(dir.path() / "device-id.unreadable");
  std::string kept;
  std::getline(aside, kept);
  EXPECT_EQ(kept, "not-an-id") << "never overwritten";
}

TEST(Platform, DeviceIdsAreReadInAnyLetterCaseAndAdoptedOnlyWhenWellFormed) {
  // The leading space and the trailing carriage return are dropped and the letters raised to
  // capitals, so one identifier has one spelling.
  EXPECT_EQ(Platform::parseDeviceIdentifier(" 3f2504e0-4f89-41d3-9a0c-0305e82c3301\r"),
            "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
  // In order: nothing, one digit short, a plus sign where the last hyphen belongs, and a G that is
  // no hexadecimal digit.
  for (const char* bad :
       {"", "3F2504E0-4F89-41D3-9A0C-0305E82C330", "3F2504E0-4F89-41D3-9A0C+0305E82C3301",
        "3F2504E0-4F89-41D3-9A0C-0305E82C330G"})
    EXPECT_FALSE(Platform::parseDeviceIdentifier(bad)) << bad;
  test::TempDir dir;
  Platform p(dir.path(), {});
  EXPECT_FALSE(p.adoptDeviceIdentifier("short"));
  ASSERT_TRUE(p.adoptDeviceIdentifier("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
  EXPECT_EQ(p.deviceUniqueIdentifier(), "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
  EXPECT_EQ(Platform(dir.path(), {}).deviceUniqueIdentifier(), p.deviceUniqueIdentifier())
      << "the file was written";
}

// Two first starts at the same moment once raced on one temporary file name and could be
// left with different identifiers.
TEST(Platform, FirstStartsAtTheSameMomentAgreeOnOneDeviceId) {
  // A race shows up by chance, so it is tried 60 times, each in a new folder where both processes
  // find no identifier yet.
  for (int round = 0; round < 60; ++round) {
    test::TempDir dir;
    // go is the starting gate, on which both children block until its write end is closed; ids
    // carries their answers back.
    int go[2], ids[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ids), 0);
    pid_t children[2];
    for (pid_t& child : children) {
      child = fork();
      ASSERT_GE(child, 0);
      // The child closes its own copy of the gate's write end first: a pipe reports its end when
      // no writer is left, so a kept copy would block its read forever.
      if (child == 0) {
        ::close(go[1]);
        char byte;
        (void)!::read(go[0], &byte, 1);  // returns when the parent lets both go
        const std::string id = Platform(dir.path(), {}).deviceUniqueIdentifier();
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be printed twice. A write of 36 bytes to a pipe is not split, so the
        // two answers cannot mix.
        _exit(::write(ids[1], id.data(), id.size()) == 36 ? 0 : 1);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    ::close(ids[1]);
    std::string both(72, '\0');
    std::size_t got = 0;
    // One read may bring just one answer, so reading goes on to 72 bytes. With the parent's write
    // end closed, a child that dies early ends the loop instead of blocking it.
    for (ssize_t n; got < both.size() && (n = ::read(ids[0], &both[got], both.size() - got)) > 0;)
      got += static_cast<std::size_t>(n);
    ::close(ids[0]);
    // Both children have exited after this, so the folder no longer changes when its files are
    // read and counted below.
    for (pid_t child : children) waitpid(child, nullptr, 0);
    ASSERT_EQ(got, 72u);
    ASSERT_EQ(both.substr(0, 36), both.substr(36)) << "round " << round;
    std::ifstream in(dir.path() / Platform::kDeviceIdFile);
    std::string stored;
    std::getline(in, stored);
    ASSERT_EQ(stored, both.substr(0, 36)) << "round " << round;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
      ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
  }
}

TEST(Platform, DataFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied before the first setenv, which may invalidate the pointer from getenv; afterwards saved
  // serves just to tell whether the variable was set.
  const std::string keep = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Platform::defaultDataFolder(), std::filesystem::path("/tmp/xdg-test/animal-swap"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // rfind with position 0 tests for a prefix: 0 would mean the folder starts with the relative
  // value, which has to be ignored.
  EXPECT_NE(Platform::defaultDataFolder().string().rfind("relative", 0), 0u);
  // The environment belongs to the whole process, so later tests would see the changed value.
  if (saved) {
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST(Platform, AssetsAreFoundInRootOrder) {
  test::TempDir a, b;
  std::ofstream(b.path() / "dbPuzzle.db") << "b";
  std::ofstream(a.path() / "only-a.txt") << "a";
  // Folder a comes first but lacks dbPuzzle.db, so that lookup has to go on to b; assetsFolder is
  // the first root whatever it holds.
  Platform p(a.path(), {a.path(), b.path()});
  EXPECT_EQ(p.findAsset("dbPuzzle.db"), b.path() / "dbPuzzle.db");
  EXPECT_EQ(p.findAsset("only-a.txt"), a.path() / "only-a.txt");
  EXPECT_FALSE(p.findAsset("missing.db"));
  EXPECT_EQ(p.assetsFolder(), a.path());
  p.setReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(p.reachability(), NetworkReachability::NotReachable);
}

TEST(RequestLoader, FileUrlsAreReadAndEverythingElseFails) {
  test::TempDir dir;
  const auto file = dir.path() / "with space.db";
  // The length is given because the text holds a zero byte: 6 + 1 + 4 = 11. Taken as a C string it
  // would end after 6, so the size check below proves that binary data survives.
  std::ofstream(file, std::ios::binary) << std::string("SQLite\0data", 11);
  std::string url = "file://" + dir.path().string() + "/with%20space.db";
  RequestResult ok = RequestLoader::load(url);
  EXPECT_TRUE(ok.done);
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.bytes.size(), 11u);

  // Another scheme, a missing file, a path without a leading slash, a cut-off escape, an encoded
  // zero byte and a folder. Each is still done, with the error set and no bytes, so a caller that
  // waits for done gets an end in failure too.
  for (const std::string& bad :
       {std::string("http://example/db"), "file://" + dir.path().string() + "/missing",
        std::string("file://relative"), std::string("file:///x%2"), std::string("file:///x%00y"),
        "file://" + dir.path().string()}) {  // the last one: a folder
    RequestResult r = RequestLoader::load(bad);
    EXPECT_TRUE(r.done) << bad;
    EXPECT_FALSE(r.error.empty()) << bad;
    EXPECT_TRUE(r.bytes.empty()) << bad;
  }
}

}  // namespace
}  // namespace engine
