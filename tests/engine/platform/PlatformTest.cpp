// Platform facts: the device identifier is made once and kept; asset lookup by root order;
// the "file://" request loader.
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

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
    Platform p(dir.path() / "data", {});
    first = p.deviceUniqueIdentifier();
  }
  EXPECT_TRUE(std::regex_match(
      first, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
      << first;
  Platform again(dir.path() / "data", {});
  EXPECT_EQ(again.deviceUniqueIdentifier(), first);
  test::TempDir other;
  EXPECT_NE(Platform(other.path(), {}).deviceUniqueIdentifier(), first) << "another installation";
}

TEST(Platform, MalformedDeviceIdFileIsReplacedWithAWarning) {
  test::TempDir dir;
  std::ofstream(dir.path() / Platform::kDeviceIdFile) << "not-an-id\n";
  LogCapture log;
  Platform p(dir.path(), {});
  const std::string id = p.deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "malformed"));
  EXPECT_EQ(Platform(dir.path(), {}).deviceUniqueIdentifier(), id);
}

TEST(Platform, DataFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string keep = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Platform::defaultDataFolder(), std::filesystem::path("/tmp/xdg-test/animal-swap"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_NE(Platform::defaultDataFolder().string().rfind("relative", 0), 0u);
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
  std::ofstream(file, std::ios::binary) << std::string("SQLite\0data", 11);
  std::string url = "file://" + dir.path().string() + "/with%20space.db";
  RequestResult ok = RequestLoader::load(url);
  EXPECT_TRUE(ok.done);
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.bytes.size(), 11u);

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
