// Scrambled preference records: the exact stored text (pinned by vectors worked out by hand
// from the rules: FNV-1a of "device_key", XOR least significant byte first, web-safe base64),
// reading back in a later run, another device, and stored texts that do not decode.
#include "toolkit/pref/UPreferencesEncrypt.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "library/codec/CBase64Util.h"
#include "library/record/CRecord.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility::PrefTest {

// Saves and loads a small record through the scrambling store and compares the raw stored text as
// well as the values read back. Each value is turned into text, combined with a key made from the
// device identifier and the field's storage key, and kept as a string. Loading reverses these
// steps, so it needs the same device and the same key. The tests reopen the world to imitate a
// later run, and write to the store directly to imitate damaged values. Text that fails to decode
// leads to a type default and a warning, while the stored text stays as it was.
class ScrambledRecord : public UPreferencesEncrypt {
 public:
  int32_t mLevel = 0;
  bool mIsLock = false;
  std::string mName;
  float mRatio = 0;

  void setDefaultValueAndSave() override { saveToPreferences(); }

  AS_RECORD(ScrambledRecord, "Assets.Scripts.UUtility.PrefTest.ScrambledRecord", AS_FIELD(mLevel),
            AS_FIELD(mIsLock), AS_FIELD(mName), AS_FIELD(mRatio));
};

namespace {

// Has to match the name given in AS_RECORD plus a dot, since the tests reach into the store with
// it.
const std::string kPrefix = "Assets.Scripts.UUtility.PrefTest.ScrambledRecord.";

ScrambledRecord sample() {
  ScrambledRecord r;
  r.mLevel = 12;
  r.mIsLock = true;
  r.mName = "Léo";
  r.mRatio = 0.75f;
  return r;
}

TEST(UPreferencesEncrypt, StoresTheScrambledWebSafeTextOfEachValue) {
  toolkit_test::TestWorld host;
  // The storage key is part of the password, so equal values in two fields are scrambled
  // differently.
  EXPECT_EQ(UPreferencesEncrypt::getPasswordKey(kPrefix + "mLevel"),
            std::string(toolkit_test::kDeviceId) + "_" + kPrefix + "mLevel");
  sample().saveToPreferences();

  // The four hash bytes repeat over longer texts. In "00001" the fifth character, 0x31, meets the
  // lowest byte 0xcb again and gives 0xfa.
  engine::PreferencesStore& store = host.world().store();
  // "12" ^ FNV-1a(key) = 0x11a45052 -> bytes 0x63 0x62 -> "Y2I=" -> "Y2I".
  EXPECT_EQ(store.getString(kPrefix + "mLevel"), "Y2I");
  // "00001" ^ 0x1f2b02cb -> "-zIbL_o": "+" and "/" come out web-safe.
  EXPECT_EQ(store.getString(kPrefix + "mIsLock"), "-zIbL_o");
  // The UTF-8 bytes of "Léo" ^ 0xe3b71027.
  EXPECT_EQ(store.getString(kPrefix + "mName"), "a9MejA");
  EXPECT_EQ(store.getInt(kPrefix + "mLevel", 99), 99) << "stored as text, never as a number";
}

TEST(UPreferencesEncrypt, ReadsBackInALaterRunOnTheSameDevice) {
  toolkit_test::TestWorld host;
  sample().saveToPreferences();
  host.reopen();
  ScrambledRecord loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.mLevel, 12);
  EXPECT_TRUE(loaded.mIsLock);
  EXPECT_EQ(loaded.mName, "Léo");
  EXPECT_FLOAT_EQ(loaded.mRatio, 0.75f);
}

TEST(UPreferencesEncrypt, AnotherDeviceReadsDefaults) {
  toolkit_test::TestWorld host;
  sample().saveToPreferences();
  // Must come before the reopen, because the new identifier is picked up when the world is opened
  // again.
  host.setDeviceId("00000000-0000-4000-8000-000000000000");
  host.reopen();
  ScrambledRecord loaded;
  loaded.loadFromPreferences();
  EXPECT_EQ(loaded.mLevel, 0);
  EXPECT_FALSE(loaded.mIsLock);
  // Only inequality is checked: text unscrambled with the wrong key gives other bytes, not a
  // predictable default.
  EXPECT_NE(loaded.mName, "Léo");
}

TEST(UPreferencesEncrypt, BadStoredTextsGiveDefaultsWithAWarningAndStayStored) {
  toolkit_test::TestWorld host;
  engine::PreferencesStore& store = host.world().store();
  struct Case {
    const char* what;
    std::string level;
    std::string lock;
  };
  // Encoded under the field's real key, so this case decodes properly and tests the value false
  // itself, not a failure.
  const std::string falseText = *CUtility::CBase64Util::encodeToBase64WS(
      UPreferencesEncrypt::getPasswordKey(kPrefix + "mIsLock"), "00000");
  // Four base64 characters carry three bytes, and a single leftover character holds just 6 bits.
  // "Y2IxQ" (4 + 1) and "Y" therefore cannot be decoded.
  for (const Case& c : {Case{"not base64", "!!", "#"}, Case{"one character over", "Y2IxQ", "Y"},
                        Case{"a scrambled false", "Y2I", falseText}}) {
    store.setString(kPrefix + "mLevel", c.level);
    store.setString(kPrefix + "mIsLock", c.lock);
    // A new capture for each case, so a warning from the case before cannot satisfy the check.
    engine::LogCapture log;
    ScrambledRecord r;
    // Starts as true so that the false below must come from the load.
    r.mIsLock = true;
    r.loadFromPreferences();
    EXPECT_FALSE(r.mIsLock) << c.what;
    // "Y2I" is the valid text for 12 from the first test, so in that case the level loads normally
    // beside the false flag.
    if (c.level != "Y2I") {
      EXPECT_EQ(r.mLevel, 0) << c.what;
      EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                               kPrefix + "mLevel holds text that does not decode"))
          << c.what;
    } else {
      EXPECT_EQ(r.mLevel, 12) << c.what;
    }
    EXPECT_EQ(store.getString(kPrefix + "mLevel"), c.level) << "nothing is erased";
  }
}

TEST(UPreferencesEncrypt, AValueOfTheWrongStoreTypeGivesTheDefault) {
  toolkit_test::TestWorld host;
  host.world().store().setInt(kPrefix + "mLevel", 12);
  engine::LogCapture log;
  ScrambledRecord r;
  // Neither the stored 12 nor the default 0, so the result shows that a wrong store type
  // overwrites the field and does not leave it alone.
  r.mLevel = 5;
  r.loadFromPreferences();
  EXPECT_EQ(r.mLevel, 0);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, kPrefix + "mLevel holds an integer"));
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::PrefTest
