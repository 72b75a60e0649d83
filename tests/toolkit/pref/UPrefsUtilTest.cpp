// Flags under the caller's keys and free key-value texts, flushed on request.
#include "toolkit/pref/UPrefsUtil.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "toolkit/pref/UPreferencesKeyValue.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility {
namespace {

// Stores flags and free texts under keys that the caller chooses, with no field table behind them.
// Both go to the store of the current world, and a parameter decides whether a write is flushed at
// once. Writes that are not flushed can be read in the same run, and reach the file at the latest
// when the store closes. A missing key reads as false or as the empty text.
class FreeTexts : public UPreferencesKeyValue {
 public:
  void setDefaultValueAndSave() override { saveKeyValueToPreferences("Greeting", "hello", true); }
};

TEST(UPrefsUtil, FlagsAreIntegersOneAndZeroAndFlushOnlyWhenAsked) {
  toolkit_test::TestWorld host;
  EXPECT_FALSE(UPrefsUtil::getBool("IsFirstInitial_v100")) << "a missing key is false";
  UPrefsUtil::setBool("IsFirstInitial_v100", true);
  // The last argument puts off the flush, so the value is so far known only to the open store.
  UPrefsUtil::setBool("Later", true, false);
  EXPECT_EQ(host.world().store().getInt("IsFirstInitial_v100"), 1);
  EXPECT_TRUE(UPrefsUtil::getBool("Later"));

  // A second store on the same file sees just what was flushed, which separates the two writes
  // above.
  engine::PreferencesStore second(host.dataFolder() / "preferences.sqlite");
  EXPECT_TRUE(second.hasKey("IsFirstInitial_v100"));
  EXPECT_FALSE(second.hasKey("Later")) << "not flushed yet";

  host.world().store().setInt("Two", 2);
  EXPECT_FALSE(UPrefsUtil::getBool("Two"));
  UPrefsUtil::setBool("IsFirstInitial_v100", false);
  // The fallback 9 shows that false is written as 0 and that the key is not removed.
  EXPECT_EQ(host.world().store().getInt("IsFirstInitial_v100", 9), 0);
}

TEST(UPrefsUtil, WithoutAWorldNothingIsStoredAndAnErrorSaysWhy) {
  // No TestWorld is made here, so there is no store to reach. The write is dropped and the read
  // falls back to false.
  engine::LogCapture log;
  UPrefsUtil::setBool("x", true);
  EXPECT_FALSE(UPrefsUtil::getBool("x"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no world"));
}

TEST(UPreferencesKeyValue, TextsByKeyWithTheEmptyTextForMissingKeys) {
  toolkit_test::TestWorld host;
  FreeTexts texts;
  EXPECT_EQ(texts.getValueByKey("Greeting"), "");
  texts.setDefaultValueAndSave();
  texts.saveKeyValueToPreferences("Pending", "later", false);
  host.reopen();
  // The same object is used across the reopen, so it must reach the store of the new world and not
  // hold on to the old one.
  EXPECT_EQ(texts.getValueByKey("Greeting"), "hello");
  EXPECT_EQ(texts.getValueByKey("Pending"), "later")
      << "the store flushes what is left when it closes";
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
