// The progress rules (levels only rise, numbers outside 1-7 change nothing, the all-clear
// test) and what reaches the store: the exact keys, scrambled texts, one key per save.
#include "game/pref/PreferencesUser.h"

#include <gtest/gtest.h>

#include "game/pref/PreferencesGameOptions.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::AView::Pref {
namespace {

using Enum::EnumCategory;
// Checks the levels and locks that PreferencesUser holds in memory and which of them reach the
// store. Setters change only the record; the save methods write it, and a second record filled by
// loadFromPreferences shows what came through. The record is never handed a store, so a TestWorld
// has to exist before anything is saved or loaded. Each key is this prefix plus a field name, so
// changing either would leave saved progress unread.
const std::string kUser = "Assets.Scripts.AView.Pref.PreferencesUser.";

TEST(PreferencesUser, LevelsOnlyRiseAndOutOfRangeNumbersAreIgnored) {
  toolkit_test::TestWorld host;
  PreferencesUser user;
  user.setMaxLevelNo(3, 5);
  user.setMaxLevelNo(3, 2);
  EXPECT_EQ(user.getMaxLevelNo(3), 5);
  // 0 and 8 lie just outside the range on either side. Setting and saving them does nothing, and
  // reading them gives 0.
  for (int32_t number : {0, 8, -1}) {
    user.setMaxLevelNo(number, 9);
    EXPECT_EQ(user.getMaxLevelNo(number), 0) << number;
    user.saveCXMaxLevelNoByCategoryID(number);
  }
  user.setCategoryIsLock(EnumCategory::None, true);
  EXPECT_FALSE(user.getCategoryIsLock(EnumCategory::None));
  user.setCategoryIsLock(static_cast<EnumCategory>(9), true);
  user.saveIsCXLock(static_cast<EnumCategory>(9));
  // Level 5 of category 3 was set but not saved, so the empty store also shows that setters write
  // nothing.
  EXPECT_EQ(host.world().store().size(), 0u) << "nothing saved for numbers outside 1-7";
}

TEST(PreferencesUser, EachCategoryOwnsItsOwnFields) {
  toolkit_test::TestWorld host;
  PreferencesUser user;
  // Seven different values, 10 to 70, so a number mapped to another category's field would show
  // up.
  for (int32_t n = 1; n <= 7; ++n) user.setMaxLevelNo(n, n * 10);
  user.setCategoryIsLock(EnumCategory::Asia, true);
  user.setCategoryIsLock(EnumCategory::MyPhotos, true);
  for (int32_t n = 1; n <= 7; ++n) {
    EXPECT_EQ(user.getMaxLevelNo(n), n * 10);
    // Both Asia (3) and MyPhotos (7) were locked above, but the photos set ignores it, so only 3
    // reads as locked.
    EXPECT_EQ(user.getCategoryIsLock(static_cast<EnumCategory>(n)), n == 3) << n;
  }
}

TEST(PreferencesUser, ThePhotosSetKeepsItsLevelUnderItsOwnKeyAndHasNoLock) {
  toolkit_test::TestWorld host;
  PreferencesUser user;
  user.setDefaultValueAndSave();
  // Six built-in sets with a level and a lock each make 12 keys; the photos set adds only its
  // level.
  EXPECT_EQ(host.world().store().size(), 13u) << "twelve keys of the built-in sets and one more";
  EXPECT_TRUE(host.world().store().hasKey(kUser + "mC7MaxLevelNo"));
  EXPECT_FALSE(host.world().store().hasKey(kUser + "mIsC7Lock"));
  user.setMaxLevelNo(7, 4);
  user.saveClear(7);
  PreferencesUser loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.getMaxLevelNo(7), 4);
  EXPECT_FALSE(loaded.getCategoryIsLock(EnumCategory::MyPhotos));
}

TEST(PreferencesUser, AllClearNeedsEveryLockOpenAndTheChainEndsCleared) {
  struct Case {
    int32_t australia, europe;
    bool anyLock, expected;
  };
  // The first row just reaches both limits, 8 for category 4 and 7 for category 6. The next two
  // each fall one short, and in the last a single lock outweighs high levels.
  for (const Case& c : {Case{8, 7, false, true}, Case{7, 7, false, false}, Case{8, 6, false, false},
                        Case{12, 12, true, false}}) {
    PreferencesUser user;
    user.setMaxLevelNo(4, c.australia);
    user.setMaxLevelNo(6, c.europe);
    user.setCategoryIsLock(EnumCategory::Cute, c.anyLock);
    EXPECT_EQ(user.checkIsAllClear(), c.expected) << c.australia << " " << c.europe;
  }
}

TEST(PreferencesUser, SavingOneCategoryWritesOnlyItsKeyScrambled) {
  toolkit_test::TestWorld host;
  PreferencesUser user;
  user.setMaxLevelNo(5, 12);
  // Set but deliberately not saved: the store must end up with two keys, and a later load must
  // give 0 for this category.
  user.setMaxLevelNo(2, 4);
  user.saveCXMaxLevelNoByCategoryID(5);
  user.setCategoryIsLock(EnumCategory::America, true);
  user.saveIsCXLock(EnumCategory::America);
  engine::PreferencesStore& store = host.world().store();
  EXPECT_EQ(store.size(), 2u);
  ASSERT_TRUE(store.hasKey(kUser + "mC5MaxLevelNo"));
  EXPECT_TRUE(store.hasKey(kUser + "mIsC2Lock"));
  EXPECT_NE(store.getString(kUser + "mC5MaxLevelNo"), "12") << "never the plain digits";

  host.reopen();  // a later run reads what was flushed
  PreferencesUser loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.getMaxLevelNo(5), 12);
  EXPECT_EQ(loaded.getMaxLevelNo(2), 0) << "not saved";
  EXPECT_TRUE(loaded.getCategoryIsLock(EnumCategory::America));
}

TEST(PreferencesGameOptions, StoresTheSwitchPlainly) {
  toolkit_test::TestWorld host;
  PreferencesGameOptions options;
  options.IsSoundOn = false;
  options.saveOneFieldToPreferences("IsSoundOn");
  // The fallback 9 is neither off nor on, so an absent key cannot pass for a stored 0.
  EXPECT_EQ(
      host.world().store().getInt("Assets.Scripts.AView.Pref.PreferencesGameOptions.IsSoundOn", 9),
      0);
  options.setDefaultValueAndSave();
  PreferencesGameOptions loaded;
  // Starts from the opposite value, so the true checked below can only come from the load.
  loaded.IsSoundOn = false;
  loaded.loadFromPreferences();
  EXPECT_TRUE(loaded.IsSoundOn);
}

}  // namespace
}  // namespace Assets::Scripts::AView::Pref
