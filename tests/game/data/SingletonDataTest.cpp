// First start and later starts: the fifteen keys and their defaults, nothing rewritten on a
// second start, and progress from one run read by the next.
#include "game/data/SingletonData.h"

#include <gtest/gtest.h>

#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::AView::Data {
namespace {

using Enum::EnumCategory;

// The holder lives for the process; each test starts it from freshly constructed records.
SingletonData& freshHolder() {
  SingletonData& data = SingletonData::getInstance();
  // New records replace the old ones, so values left in memory by an earlier test cannot pass for
  // values read from the store. The previous records are destroyed here, and a pointer or
  // reference to one must not be kept across this call. A reference to the holder itself stays
  // valid.
  data.PPreferencesUser = std::make_unique<Pref::PreferencesUser>();
  data.PPreferencesGameOptions = std::make_unique<Pref::PreferencesGameOptions>();
  return data;
}

TEST(SingletonData, OneInstanceForTheProcess) {
  SingletonData& first = SingletonData::getInstance();
  EXPECT_TRUE(SingletonData::isHasInstance());
  EXPECT_EQ(&SingletonData::getInstance(), &first);
}

TEST(SingletonData, FirstStartWritesTheTwentyTwoKeysAndTheDefaults) {
  toolkit_test::TestWorld host;
  SingletonData& data = freshHolder();
  // The argument false means defaults are written only if the first-start flag is missing, as it
  // is in this new store. The load that follows fills the records from what was written.
  data.checkInitialAllPreference(false);
  data.loadAllPreference();

  engine::PreferencesStore& store = host.world().store();
  // One first-start flag, eight options, seven level numbers and six locks: 1 + 8 + 7 + 6 = 22. A
  // new stored field changes this total.
  EXPECT_EQ(store.size(), 22u);
  EXPECT_EQ(store.getInt("IsFirstInitial_v100"), 1);
  EXPECT_EQ(store.getInt("Assets.Scripts.AView.Pref.PreferencesGameOptions.IsSoundOn"), 1);
  EXPECT_EQ(store.getInt("Assets.Scripts.AView.Pref.PreferencesGameOptions.IsVoiceOn"), 1);
  const std::string options = "Assets.Scripts.AView.Pref.PreferencesGameOptions.";
  // The fallback "?" differs from the expected empty text, so a missing key cannot pass for a
  // stored empty one. The -1 fallbacks below do the same for stored zeros.
  EXPECT_EQ(store.getString(options + "Language", "?"), "");
  for (const char* volume : {"MusicVolume", "SoundVolume", "VoiceVolume"})
    EXPECT_EQ(store.getInt(options + volume), 100) << volume;
  EXPECT_EQ(store.getInt(options + "IsFullScreen", -1), 0);
  EXPECT_EQ(store.getInt(options + "Difficulty", -1), 0);
  for (int n = 1; n <= 6; ++n) {
    const std::string digit = std::to_string(n);
    EXPECT_TRUE(
        store.hasKey("Assets.Scripts.AView.Pref.PreferencesUser.mC" + digit + "MaxLevelNo"));
    EXPECT_TRUE(store.hasKey("Assets.Scripts.AView.Pref.PreferencesUser.mIsC" + digit + "Lock"));
    const auto category = static_cast<EnumCategory>(n);
    // Two categories start open and the other four locked, so the loop checks both answers.
    const bool open = category == EnumCategory::Africa || category == EnumCategory::Cute;
    EXPECT_EQ(data.PPreferencesUser->getCategoryIsLock(category), !open) << n;
    EXPECT_EQ(data.PPreferencesUser->getMaxLevelNo(n), 0);
  }
  // The seventh category has a level number but no lock key, which the total of 22 leaves no room
  // for. It still has to answer as unlocked.
  EXPECT_TRUE(store.hasKey("Assets.Scripts.AView.Pref.PreferencesUser.mC7MaxLevelNo"));
  EXPECT_FALSE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::MyPhotos));
  EXPECT_TRUE(data.PPreferencesGameOptions->IsSoundOn);
}

TEST(SingletonData, LaterStartsKeepTheProgressOfEarlierRuns) {
  toolkit_test::TestWorld host;
  {
    SingletonData& data = freshHolder();
    data.checkInitialAllPreference(false);
    data.loadAllPreference();
    // Setting and saving are separate calls, and each save names the category it writes. The
    // records are rebuilt after the reopen, so only what was saved can be seen there.
    data.PPreferencesUser->setMaxLevelNo(5, 3);
    data.PPreferencesUser->saveCXMaxLevelNoByCategoryID(5);
    data.PPreferencesUser->setCategoryIsLock(EnumCategory::America, false);
    data.PPreferencesUser->saveIsCXLock(EnumCategory::America);
  }
  host.reopen();
  SingletonData& data = freshHolder();
  data.checkInitialAllPreference(false);  // the flag is there: nothing is reset
  data.loadAllPreference();
  EXPECT_EQ(data.PPreferencesUser->getMaxLevelNo(5), 3);
  EXPECT_FALSE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::America));
  // Asia was never changed, so it shows that unlocking America left its neighbours locked.
  EXPECT_TRUE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::Asia));

  data.checkInitialAllPreference(true);  // forced: back to the first-start defaults
  data.loadAllPreference();
  EXPECT_EQ(data.PPreferencesUser->getMaxLevelNo(5), 0);
  EXPECT_TRUE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::America));
}

// A store from before the grown-ups' corner holds the two switches only.
TEST(SingletonData, AStoreWrittenBeforeTheCornerReadsItsNewOptionsAsDefaults) {
  toolkit_test::TestWorld host;
  engine::PreferencesStore& store = host.world().store();
  // With the flag present this counts as a later start, so no defaults are written. The options
  // missing from the store have to get their values while loading.
  store.setInt(SingletonData::kFirstInitialKey, 1);
  // Both switches are stored as 0, the opposite of their default 1, so reading them as off proves
  // that the stored values won.
  store.setInt("Assets.Scripts.AView.Pref.PreferencesGameOptions.IsSoundOn", 0);
  store.setInt("Assets.Scripts.AView.Pref.PreferencesGameOptions.IsVoiceOn", 0);
  // The data has to be written out before the reopen. If that fails, the checks below would mean
  // nothing, so the test stops here.
  ASSERT_TRUE(store.flush());
  host.reopen();
  SingletonData& data = freshHolder();
  data.checkInitialAllPreference(false);
  data.loadAllPreference();
  const Pref::PreferencesGameOptions& options = *data.PPreferencesGameOptions;
  EXPECT_FALSE(options.IsSoundOn);
  EXPECT_FALSE(options.IsVoiceOn);
  EXPECT_EQ(options.getChosenLanguage(), std::nullopt);
  EXPECT_EQ(options.MusicVolume, 100);
  EXPECT_EQ(options.SoundVolume, 100);
  EXPECT_EQ(options.VoiceVolume, 100);
  EXPECT_FALSE(options.IsFullScreen);
  EXPECT_EQ(options.getDifficulty(), Enum::EnumDifficulty::AsDesigned);
}

TEST(SingletonData, ResetProgressReturnsToAFirstStartInOneSaveAndKeepsTheOptions) {
  toolkit_test::TestWorld host;
  {
    SingletonData& data = freshHolder();
    data.checkInitialAllPreference(false);
    data.loadAllPreference();
    data.PPreferencesUser->setMaxLevelNo(1, 9);
    // Category 7 is included because it has a level number without a lock, so a reset that walked
    // only the six lockable categories would miss it.
    data.PPreferencesUser->setMaxLevelNo(7, 3);
    data.PPreferencesUser->saveClear(1);
    data.PPreferencesUser->saveCXMaxLevelNoByCategoryID(7);
    data.PPreferencesGameOptions->Difficulty = static_cast<int32_t>(Enum::EnumDifficulty::Harder);
    data.PPreferencesGameOptions->saveOneFieldToPreferences("Difficulty");
    // No save call follows, so the reset has to reach the store by itself. The check after it
    // reads the record in memory, and the reopen below then reads the stored side.
    data.resetProgress();
    EXPECT_EQ(data.PPreferencesUser->getMaxLevelNo(1), 0) << "the record too, not only the file";
  }
  host.reopen();
  SingletonData& data = freshHolder();
  data.checkInitialAllPreference(false);
  data.loadAllPreference();
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(data.PPreferencesUser->getMaxLevelNo(n), 0) << n;
  // One locked and one open category together show that the first-start pattern is back, not one
  // value for all.
  EXPECT_TRUE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::America));
  EXPECT_FALSE(data.PPreferencesUser->getCategoryIsLock(EnumCategory::Cute));
  // Harder differs from the default, so finding it here shows that the options were left out of
  // the reset.
  EXPECT_EQ(data.PPreferencesGameOptions->getDifficulty(), Enum::EnumDifficulty::Harder);
}

}  // namespace
}  // namespace Assets::Scripts::AView::Data
