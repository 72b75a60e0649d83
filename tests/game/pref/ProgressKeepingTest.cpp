// Ways saved progress used to be lost, each reproduced: a damaged device-id file, defaults
// written over values that do not decode, a kill between a level and the unlock it earned,
// and a second copy of the game saving an older level.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "game/pref/PreferencesUser.h"
#include "game/pref/SaveFailureNotice.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::AView::Pref {
namespace {

using Enum::EnumCategory;
namespace fs = std::filesystem;
const std::string kUser = "Assets.Scripts.AView.Pref.PreferencesUser.";

void saveCuteClearedAndAmericaOpen() {
  PreferencesUser user;
  user.setDefaultValueAndSave();
  user.setMaxLevelNo(5, 10);
  user.setCategoryIsLock(EnumCategory::America, false);
  user.saveClear(5);
}

// The file's change counter (header bytes 24-27), one more for every committed transaction.
std::uint32_t commitsOf(const fs::path& pStore) {
  std::ifstream in(pStore, std::ios::binary);
  unsigned char header[28] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  return static_cast<std::uint32_t>(header[24]) << 24 | header[25] << 16 | header[26] << 8 |
         header[27];
}

TEST(ProgressKeeping, ADeletedShortenedOrReCasedDeviceIdFileLosesNoProgress) {
  struct Case {
    const char* what;
    void (*damage)(const fs::path&);
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
      {"cut short", [](const fs::path& f) { std::ofstream(f) << "3F2504E0-4F89\n"; }},
      {"in lower case",
       [](const fs::path& f) { std::ofstream(f) << "3f2504e0-4f89-41d3-9a0c-0305e82c3301\n"; }},
  };
  for (const Case& c : cases) {
    toolkit_test::TestWorld host;
    saveCuteClearedAndAmericaOpen();
    host.reopen();  // the store keeps its copy of the identifier from here on
    c.damage(host.dataFolder() / engine::Platform::kDeviceIdFile);
    host.reopen();
    PreferencesUser loaded;
    loaded.loadFromPreferences();
    EXPECT_EQ(loaded.getMaxLevelNo(5), 10) << c.what;
    EXPECT_FALSE(loaded.getCategoryIsLock(EnumCategory::America)) << c.what;
    EXPECT_TRUE(loaded.getCategoryIsLock(EnumCategory::Europe)) << c.what;
    EXPECT_EQ(host.world().platform().deviceUniqueIdentifier(), toolkit_test::kDeviceId) << c.what;
  }
}

TEST(ProgressKeeping, ValuesThatDoNotDecodeAreNotOverwrittenByDefaultsButByHigherProgress) {
  toolkit_test::TestWorld host;
  engine::PreferencesStore& store = host.world().store();
  const std::string foreign = "c29tZXRoaW5nLWVsc2U";  // written under another identifier
  store.setString(kUser + "mC5MaxLevelNo", foreign);
  store.setString(kUser + "mIsC6Lock", foreign);
  ASSERT_TRUE(store.flush());

  PreferencesUser user;
  user.setDefaultValueAndSave();
  EXPECT_EQ(store.getString(kUser + "mC5MaxLevelNo"), foreign);
  EXPECT_EQ(store.getString(kUser + "mIsC6Lock"), foreign) << "locked is the default";
  user.setMaxLevelNo(5, 1);
  user.saveClear(5);
  EXPECT_NE(store.getString(kUser + "mC5MaxLevelNo"), foreign) << "a level earned replaces it";
  EXPECT_EQ(store.getString(kUser + "mIsC6Lock"), foreign);
}

TEST(ProgressKeeping, ALevelAndTheUnlockItEarnsReachTheDiskInOneTransaction) {
  toolkit_test::TestWorld host;
  PreferencesUser user;
  user.setDefaultValueAndSave();
  const fs::path file = host.world().store().file();
  const std::uint32_t before = commitsOf(file);
  user.setMaxLevelNo(5, 10);
  user.setCategoryIsLock(EnumCategory::America, false);
  user.saveClear(5);
  EXPECT_EQ(commitsOf(file), before + 1);
  host.reopen();
  PreferencesUser loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.getMaxLevelNo(5), 10);
  EXPECT_FALSE(loaded.getCategoryIsLock(EnumCategory::America));
}

// A store torn by a kill after the level's save and before the unlock's, as older versions
// saved them, is repaired at the next start.
TEST(ProgressKeeping, AKillBetweenALevelAndItsUnlockIsRepairedAtTheNextStart) {
  toolkit_test::TestWorld host;
  {
    PreferencesUser user;
    user.setDefaultValueAndSave();
  }
  host.reopen();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferencesUser user;
    user.loadFromPreferences();
    user.setMaxLevelNo(5, 10);
    user.saveCXMaxLevelNoByCategoryID(5);
    kill(getpid(), SIGKILL);  // before saveIsCXLock(America)
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  host.reopen();
  PreferencesUser user;
  user.loadFromPreferences();
  ASSERT_EQ(user.getMaxLevelNo(5), 10);
  ASSERT_TRUE(user.getCategoryIsLock(EnumCategory::America)) << "the torn state";
  const auto lastLevel = [](int32_t pCategory) { return pCategory == 5 ? 10 : 0; };
  EXPECT_EQ(user.openLocksEarned(lastLevel), std::vector{EnumCategory::America});
  EXPECT_FALSE(user.getCategoryIsLock(EnumCategory::America));
  EXPECT_TRUE(user.getCategoryIsLock(EnumCategory::Asia));
  EXPECT_TRUE(user.openLocksEarned(lastLevel).empty()) << "nothing more to repair";
  host.reopen();
  PreferencesUser later;
  later.loadFromPreferences();
  EXPECT_FALSE(later.getCategoryIsLock(EnumCategory::America)) << "the repair was saved";
  const auto levelsUnknown = [](int32_t) { return 0; };
  later.setMaxLevelNo(1, 3);
  EXPECT_TRUE(later.openLocksEarned(levelsUnknown).empty()) << "an empty catalogue opens nothing";
}

// A second copy of the game, still showing Cute level 4, clears it after the first copy
// cleared levels 4 to 6 (and opened America): the save merges, it never goes back.
TEST(ProgressKeeping, ASaveFromAStaleCopyNeverLowersAnotherCopysProgress) {
  toolkit_test::TestWorld host;
  PreferencesUser stale;
  stale.setDefaultValueAndSave();
  stale.setMaxLevelNo(5, 3);
  stale.saveClear(5);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::WorldConfig config;
    config.dataFolder = host.dataFolder();
    engine::World ahead(config);  // the other copy, in a process of its own
    PreferencesUser user;
    user.loadFromPreferences();
    user.setMaxLevelNo(5, 6);
    user.setCategoryIsLock(EnumCategory::America, false);
    user.saveClear(5);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  stale.setMaxLevelNo(5, 4);
  stale.saveClear(5);
  EXPECT_EQ(stale.getMaxLevelNo(5), 6) << "the record now holds the merged level";
  host.reopen();
  PreferencesUser loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.getMaxLevelNo(5), 6);
  EXPECT_FALSE(loaded.getCategoryIsLock(EnumCategory::America));
}

// A save that fails was once only a line on standard error.
TEST(ProgressKeeping, AFailedSaveIsToldOnceUntilASaveSucceedsAgain) {
  const auto clearOneLevel = [](bool pIsStoreUsable) {
    toolkit_test::TestWorld host;
    if (!pIsStoreUsable)  // a folder where the file should be: the store cannot be opened
      fs::create_directories(host.dataFolder() / "preferences.sqlite");
    PreferencesUser user;
    user.setMaxLevelNo(5, 1);
    user.saveClear(5);
    return SaveFailureNotice::afterSave();
  };
  EXPECT_FALSE(clearOneLevel(true));
  const std::optional<std::string> told = clearOneLevel(false);
  ASSERT_TRUE(told);
  EXPECT_EQ(*told, SaveFailureNotice::kMessage);
  EXPECT_FALSE(clearOneLevel(false)) << "told once";
  EXPECT_FALSE(clearOneLevel(true));
  EXPECT_TRUE(clearOneLevel(false)) << "a new failure after a good save is told again";
}

}  // namespace
}  // namespace Assets::Scripts::AView::Pref
