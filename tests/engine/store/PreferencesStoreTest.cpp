// The preferences store: typed values, pending writes, durability across a SIGKILL right
// after flush, and corrupt or foreign files kept aside.
#include "engine/store/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

constexpr const char* kLevelKey = "Assets.Scripts.AView.Pref.PreferencesUser.mC1MaxLevelNo";

TEST(PreferencesStore, TypedValuesWithDefaultsForMissingOrOtherTypes) {
  test::TempDir dir;
  PreferencesStore store(dir.path() / "p.sqlite");
  store.setInt("i", -7);
  store.setFloat("f", 0.25f);
  store.setString("s", "雪 snow");
  EXPECT_EQ(store.getInt("i"), -7);
  EXPECT_FLOAT_EQ(store.getFloat("f"), 0.25f);
  EXPECT_EQ(store.getString("s"), "雪 snow");
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_FLOAT_EQ(store.getFloat("missing"), 0.0f);
  EXPECT_EQ(store.getString("missing"), "");
  EXPECT_EQ(store.getInt("s", 5), 5) << "a text is not an integer";
  EXPECT_EQ(store.getString("i"), "");
  EXPECT_TRUE(store.hasKey("f"));
  ASSERT_NE(store.find("s"), nullptr);
  EXPECT_EQ(std::get<std::string>(*store.find("s")), "雪 snow");
  EXPECT_EQ(store.find("missing"), nullptr);
  store.setString("i", "now text");
  EXPECT_EQ(store.getInt("i"), 0);
  EXPECT_TRUE(std::holds_alternative<std::string>(*store.find("i")))
      << "the type follows the last set";
  store.deleteKey("f");
  EXPECT_FALSE(store.hasKey("f"));
}

TEST(PreferencesStore, FlushedValuesAreReadBackAndUnflushedOnesAreNot) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    PreferencesStore store(file);
    store.setInt(kLevelKey, 3);
    store.setString("gone", "x");
    ASSERT_TRUE(store.flush());
    store.deleteKey("gone");
    store.setFloat("f", 1.5f);
    ASSERT_TRUE(store.flush());
  }
  PreferencesStore reopened(file);
  EXPECT_EQ(reopened.getInt(kLevelKey), 3);
  EXPECT_FLOAT_EQ(reopened.getFloat("f"), 1.5f);
  EXPECT_FALSE(reopened.hasKey("gone"));
  reopened.deleteAll();
  ASSERT_TRUE(reopened.flush());
  EXPECT_EQ(PreferencesStore(file).size(), 0u);
}

// The child sets values, flushes, and is killed at once: no destructor, no exit handler.
TEST(PreferencesStore, FlushSurvivesSigkillRightAfterItReturns) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    PreferencesStore earlier(file);
    earlier.setInt("earlier", 1);
    ASSERT_TRUE(earlier.flush());
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferencesStore store(file);
    for (int i = 0; i < 200; ++i) store.setInt("k" + std::to_string(i), i);
    store.setString("IsFirstInitial_v100", "1");
    const bool ok = store.flush();
    store.setInt("unflushed", 9);
    if (ok) kill(getpid(), SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child's flush failed";
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  LogCapture log;
  PreferencesStore store(file);
  EXPECT_EQ(store.getInt("earlier"), 1);
  EXPECT_EQ(store.getInt("k199"), 199);
  EXPECT_EQ(store.getString("IsFirstInitial_v100"), "1");
  EXPECT_FALSE(store.hasKey("unflushed"));
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

// A kill in the middle of a flush leaves the earlier state or the new one, never a mix.
TEST(PreferencesStore, KillDuringFlushKeepsEarlierProgress) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    PreferencesStore store(file);
    for (int i = 0; i < 50; ++i) store.setInt("k" + std::to_string(i), 1);
    ASSERT_TRUE(store.flush());
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferencesStore store(file);
      for (int round = 2;; ++round) {
        for (int i = 0; i < 50; ++i) store.setInt("k" + std::to_string(i), round);
        store.flush();
      }
    }
    usleep(20000 + attempt * 7000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    PreferencesStore store(file);
    ASSERT_EQ(store.size(), 50u);
    const int first = store.getInt("k0");
    EXPECT_GE(first, 1);
    for (int i = 1; i < 50; ++i)
      ASSERT_EQ(store.getInt("k" + std::to_string(i)), first) << "torn flush";
  }
}

TEST(PreferencesStore, CorruptFileIsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  const std::string garbage =
      "this is not a database, just forty-odd bytes of junk................";
  std::ofstream(file) << garbage;
  LogCapture log;
  PreferencesStore store(file);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "unreadable"));
  ASSERT_FALSE(store.setAside().empty());
  std::ifstream kept(store.setAside());
  std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, garbage) << "the old file is never deleted";
  store.setInt("fresh", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(PreferencesStore(file).getInt("fresh"), 1);
}

TEST(PreferencesStore, DamagedPagesInARealStoreAreDetected) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    PreferencesStore store(file);
    for (int i = 0; i < 500; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.flush());
  }
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 + 10);
    const std::string scribble(3000, '\x5a');
    f.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
  }
  LogCapture log;
  PreferencesStore store(file);
  EXPECT_FALSE(store.setAside().empty());
  EXPECT_TRUE(log.contains(LogLevel::Warning, "kept as"));
}

TEST(PreferencesStore, WithoutAFileItWorksInMemoryAndFlushReportsFailure) {
  PreferencesStore store{std::filesystem::path()};
  store.setInt("a", 1);
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_FALSE(store.flush());
}

TEST(PreferencesStore, UnwritableFolderIsReportedNotFatal) {
  test::TempDir dir;
  const auto blocker = dir.path() / "file";
  std::ofstream(blocker) << "x";
  LogCapture log;
  PreferencesStore store(blocker / "sub" / "p.sqlite");
  store.setInt("a", 2);
  EXPECT_EQ(store.getInt("a"), 2);
  EXPECT_FALSE(store.flush());
  EXPECT_GT(log.count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine
