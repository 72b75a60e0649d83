// The preferences store: typed values, pending writes, durability across a SIGKILL right
// after flush, corrupt or foreign files kept aside, and a file another process keeps busy
// (waited for, never kept aside) or writes to at the same time (merged, never overwritten).
#include "engine/store/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

// Starts with the prefix that the merge tests register their rule for, so this key falls under the
// rule while a key such as "plain" does not.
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
  // A value of another type counts as missing: the caller's default comes back, with no conversion
  // and no error.
  EXPECT_EQ(store.getInt("s", 5), 5) << "a text is not an integer";
  EXPECT_EQ(store.getString("i"), "");
  EXPECT_TRUE(store.hasKey("f"));
  // Checked with ASSERT because the next line dereferences the pointer; find returns null for a
  // key that is not there.
  ASSERT_NE(store.find("s"), nullptr);
  EXPECT_EQ(std::get<std::string>(*store.find("s")), "雪 snow");
  EXPECT_EQ(store.find("missing"), nullptr);
  store.setString("i", "now text");
  // The earlier -7 is gone, not hidden behind the text: a key holds one value of one type.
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
    // The key is already on disk from the first flush, so the second one has to remove it there
    // and not merely skip writing it.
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
  // A fresh store reads the file again, so the size comes from the disk and not from the memory of
  // `reopened`.
  EXPECT_EQ(PreferencesStore(file).size(), 0u);
}

// The child sets values, flushes, and is killed at once: no destructor, no exit handler.
TEST(PreferencesStore, FlushSurvivesSigkillRightAfterItReturns) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    // Closed before the fork, because an open SQLite connection must not be carried into a child
    // process.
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
    // Set after the flush and never saved, so it must be missing when the parent reads the file.
    store.setInt("unflushed", 9);
    // Being killed is the sign of success. If the flush failed, the child exits with 3 instead,
    // which the parent's WIFSIGNALED check catches. _exit also keeps the child from running on
    // into the parent's remaining tests.
    if (ok) kill(getpid(), SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child's flush failed";
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  // Created before the store so that a warning given while loading is captured as well.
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
      // Has no end condition; the parent's kill is what stops it. The numbering starts at 2, so a
      // saved round can be told from the 1 written at the start.
      for (int round = 2;; ++round) {
        // All fifty keys get the same number in a round, so two different numbers in the file
        // would mean that part of a flush was saved.
        for (int i = 0; i < 50; ++i) store.setInt("k" + std::to_string(i), round);
        store.flush();
      }
    }
    // The kill comes after 20, 27, 34, 41 and 48 ms, to hit the child at different points of its
    // work.
    usleep(20000 + attempt * 7000);
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the parent opens
    // the file.
    waitpid(child, nullptr, 0);
    PreferencesStore store(file);
    ASSERT_EQ(store.size(), 50u);
    // Which round survived depends on timing, so the test asks only for at least 1 and for the
    // same number in every key.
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
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // store opens the file.
  std::ofstream(file) << garbage;
  LogCapture log;
  PreferencesStore store(file);
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "unreadable"));
  ASSERT_FALSE(store.setAside().empty());
  std::ifstream kept(store.setAside());
  std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, garbage) << "the old file is never deleted";
  // With the bad file moved out of the way its path is free again, and the store can save there as
  // usual.
  store.setInt("fresh", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(PreferencesStore(file).getInt("fresh"), 1);
}

TEST(PreferencesStore, DamagedPagesInARealStoreAreDetected) {
  test::TempDir dir;
  const auto file = dir.path() / "p.sqlite";
  {
    PreferencesStore store(file);
    // About 50,000 bytes of values, so that the data spreads well beyond the part of the file
    // overwritten below.
    for (int i = 0; i < 500; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.flush());
  }
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Opened for reading and writing so the file is not cut to zero. The first 4096 bytes,
    // SQLite's file header among them, stay intact, so the damage cannot be seen from the start of
    // the file alone.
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
  // The braces matter: with round brackets this line would declare a function instead of a store.
  PreferencesStore store{std::filesystem::path()};
  store.setInt("a", 1);
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_FALSE(store.flush());
}

TEST(PreferencesStore, UnwritableFolderIsReportedNotFatal) {
  test::TempDir dir;
  // A plain file stands where a folder is needed, so "sub" cannot be created under it, whatever
  // rights the user running the test has.
  const auto blocker = dir.path() / "file";
  std::ofstream(blocker) << "x";
  LogCapture log;
  PreferencesStore store(blocker / "sub" / "p.sqlite");
  store.setInt("a", 2);
  // Values stay usable in memory although nothing can be saved.
  EXPECT_EQ(store.getInt("a"), 2);
  EXPECT_FALSE(store.flush());
  EXPECT_GT(log.count(LogLevel::Error), 0u);
}

// Another process takes the file's exclusive lock (no one may read or write), holds it for
// `holdMilliseconds`, then lets go. The constructor returns once the lock is held.
class LockingProcess {
 public:
  // The parent blocks on a pipe until the child reports whether it got the lock, so there is no
  // guessing with sleeps. Tests must check locked() before relying on it.
  LockingProcess(const std::filesystem::path& file, int holdMilliseconds) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      // The child opens its own connection after the fork; none is shared with the parent.
      sqlite3_open(file.c_str(), &db);
      const bool locked =
          sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
      const char byte = locked ? 'y' : 'n';
      if (::write(ready[1], &byte, 1) != 1) _exit(2);
      usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      // Leaves without running the test program's exit handlers, which belong to the parent.
      _exit(0);
    }
    char byte = 'n';
    locked_ = ::read(ready[0], &byte, 1) == 1 && byte == 'y';
    ::close(ready[0]);
    ::close(ready[1]);
  }
  // Waits for the child to end on its own and does not cut the hold short, so leaving the scope
  // means that the lock is free again.
  ~LockingProcess() { finish(); }
  bool locked() const { return locked_; }
  void finish() {
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    // Makes a second call do nothing, as when a test calls finish() itself and the destructor
    // follows.
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

// The store is closed on return, so each test starts from a file that no one in this process holds
// open.
std::filesystem::path storeWithLevel(const test::TempDir& dir, std::int32_t level) {
  const auto file = dir.path() / "p.sqlite";
  PreferencesStore store(file);
  store.setInt(kLevelKey, level);
  store.setString("IsFirstInitial_v100", "1");
  EXPECT_TRUE(store.flush());
  return file;
}

// A busy store was once taken for a corrupt one: moved aside, and the player back at level 1.
TEST(PreferencesStore, AFileLockedLongerThanAMomentIsWaitedForAndNeverKeptAside) {
  test::TempDir dir;
  const auto file = storeWithLevel(dir, 10);
  LockingProcess other(file, 2500);
  ASSERT_TRUE(other.locked());
  LogCapture log;
  // This constructor blocks until the other process lets go after about 2.5 s. The default wait
  // has to be longer than that, or loaded() would be false.
  PreferencesStore store(file);
  EXPECT_TRUE(store.loaded());
  EXPECT_TRUE(store.setAside().empty());
  EXPECT_EQ(store.getInt(kLevelKey), 10);
  EXPECT_EQ(log.count(LogLevel::Error), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "p.sqlite-journal"));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST(PreferencesStore, AStoreBusyBeyondItsWaitReadsTheFileAtTheNextSaveAndKeepsItsValues) {
  test::TempDir dir;
  const auto file = storeWithLevel(dir, 10);
  LockingProcess other(file, 800);
  ASSERT_TRUE(other.locked());
  // Waits of 50 ms against a lock held for 800 ms, so both the opening and the first flush give up
  // while the file is still busy.
  PreferencesStore store(file, {.openMilliseconds = 50, .writeMilliseconds = 50});
  EXPECT_FALSE(store.loaded());
  EXPECT_TRUE(store.setAside().empty());
  // Setting values is allowed before the file has been read. They stay pending and are joined with
  // the file's contents at the first flush that gets through.
  store.setInt("sound", 0);
  EXPECT_FALSE(store.flush()) << "still locked";
  EXPECT_FALSE(store.lastFlushSucceeded());
  other.finish();
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(store.lastFlushSucceeded());
  EXPECT_EQ(store.getInt(kLevelKey), 10) << "read once the file was free";
  PreferencesStore reopened(file);
  EXPECT_EQ(reopened.getInt(kLevelKey), 10);
  // The default of 5 differs from the saved 0, so a missing key cannot pass for a stored one.
  EXPECT_EQ(reopened.getInt("sound", 5), 0);
}

TEST(PreferencesStore, ASaveWhileBusyStaysPendingAndIsWrittenByTheNextFlush) {
  test::TempDir dir;
  const auto file = storeWithLevel(dir, 3);
  // Opened before the lock is taken, so this store has loaded its values and only its save meets
  // the busy file.
  PreferencesStore store(file, {.openMilliseconds = 50, .writeMilliseconds = 50});
  ASSERT_TRUE(store.loaded());
  {
    LockingProcess other(file, 600);
    ASSERT_TRUE(other.locked());
    store.setInt(kLevelKey, 4);
    EXPECT_FALSE(store.flush());
  }
  // Leaving the block has waited for the other process, so the file can be read, and it still
  // holds the old level.
  EXPECT_EQ(PreferencesStore(file).getInt(kLevelKey), 3);
  EXPECT_TRUE(store.flush()) << "the pending value is written, not dropped";
  EXPECT_EQ(PreferencesStore(file).getInt(kLevelKey), 4);
}

// Two copies of the game: the one with the older value in memory saves last.
TEST(PreferencesStore, AMergeRuleKeepsWhatAnotherWriterSavedMeanwhile) {
  test::TempDir dir;
  const auto file = storeWithLevel(dir, 3);
  // Reads both sides as integers, and std::get throws for any other type, so keys under this
  // prefix must hold integers when the rule is called.
  const auto higher = [](std::string_view, const PreferencesStore::Value& onDisk,
                         const PreferencesStore::Value& mine) {
    return std::max(std::get<std::int32_t>(onDisk), std::get<std::int32_t>(mine));
  };
  // Loads level 3 now and does not notice what `ahead` saves later; it learns of that during its
  // own flush.
  PreferencesStore stale(file);
  stale.setMergeRule("Assets.Scripts.AView.Pref.", higher);
  {
    PreferencesStore ahead(file);
    ahead.setInt(kLevelKey, 6);
    ahead.setInt("plain", 6);
    ASSERT_TRUE(ahead.flush());
  }
  stale.setInt(kLevelKey, 4);
  stale.setInt("plain", 4);
  stale.setInt("Assets.Scripts.AView.Pref.new", 2);
  // The flush compares with the disk at this moment: the level becomes max(6, 4) = 6, while
  // "plain" has no rule and goes from 6 to 4.
  ASSERT_TRUE(stale.flush());
  EXPECT_EQ(stale.getInt(kLevelKey), 6) << "the merged value is kept in memory too";
  PreferencesStore reopened(file);
  EXPECT_EQ(reopened.getInt(kLevelKey), 6);
  EXPECT_EQ(reopened.getInt("plain"), 4) << "keys without a rule: the last save wins";
  EXPECT_EQ(reopened.getInt("Assets.Scripts.AView.Pref.new"), 2) << "nothing on disk to merge";
}

TEST(PreferencesStore, AKeyDeletedAndSetAgainBeforeAFlushIsWrittenOverItsMergeRule) {
  test::TempDir dir;
  const auto file = storeWithLevel(dir, 6);
  const auto higher = [](std::string_view, const PreferencesStore::Value& onDisk,
                         const PreferencesStore::Value& mine) {
    return std::max(std::get<std::int32_t>(onDisk), std::get<std::int32_t>(mine));
  };
  PreferencesStore store(file);
  store.setMergeRule("Assets.Scripts.AView.Pref.", higher);
  // The delete is what marks a deliberate reset. Without it the rule would give max(6, 0) = 6 and
  // the old level would come back.
  store.deleteKey(kLevelKey);
  store.setInt(kLevelKey, 0);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(PreferencesStore(file).getInt(kLevelKey, -1), 0) << "the reset reached the disk";

  store.setInt(kLevelKey, 0);  // a later save merges again
  {
    PreferencesStore other(file);
    other.setInt(kLevelKey, 2);
    ASSERT_TRUE(other.flush());
  }
  // The exemption lasted for one flush. Now the rule applies again, and max(2, 0) = 2 keeps what
  // the other store saved.
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(PreferencesStore(file).getInt(kLevelKey), 2);
}

}  // namespace
}  // namespace engine
