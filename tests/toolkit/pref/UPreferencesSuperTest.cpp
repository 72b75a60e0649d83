// Preference records stored plainly: the key of each field, the store type each field type
// gets, reading back in a later run, single-field saves, and bad stored values.
#include "toolkit/pref/UPreferencesSuper.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "library/record/CRecord.h"
#include "library/value/CDateTime.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility::PrefTest {

// Saves and loads a record with one field of each kind and checks the store entry behind every
// one. The field table drives both directions: each listed field gets a key made of the record
// name and the field name, and its type decides whether an integer, a float or a text is stored. A
// missing key leaves the field as constructed, while a value of the wrong store type resets it to
// the type default. An enum text that names no member is the exception and leaves the field alone.
// Reopening the world, or opening a second store on the same file, shows what really reached the
// disk.
enum class EnumColour { None, Red, Green };
// These names are the stored form: Green is saved as the text "Green", not as its number 2.
AS_ENUM_NAMES(EnumColour, None, Red, Green);

class PlainRecord : public UPreferencesSuper {
 public:
  // Several initial values differ from the type defaults (7 and not 0, "start" and not empty, true
  // and not false), so a test can tell a field that was kept from one that was reset.
  int32_t mLevel = 7;
  int16_t mSmall = 0;
  int64_t mBig = 0;
  float mRatio = 0.5f;
  std::string mName = "start";
  bool mIsLock = true;
  EnumColour mColour = EnumColour::None;
  CUtility::CDateTime mWhen;
  // A double has no store type here. It is listed in the table to show that one such field is
  // reported and skipped without stopping the others.
  double mUnsupported = 0;

  void setDefaultValueAndSave() override { saveToPreferences(); }

  AS_RECORD(PlainRecord, "Assets.Scripts.UUtility.PrefTest.PlainRecord", AS_FIELD(mLevel),
            AS_FIELD(mSmall), AS_FIELD(mBig), AS_FIELD(mRatio), AS_FIELD(mName), AS_FIELD(mIsLock),
            AS_FIELD(mColour), AS_FIELD(mWhen), AS_FIELD(mUnsupported));
};

// A record that forgot its table.
class TablelessRecord : public UPreferencesSuper {
 public:
  // There is no AS_RECORD line, so saving and loading have no fields to go through.
  int32_t mLevel = 4;
  void setDefaultValueAndSave() override { saveToPreferences(); }
};

namespace {

const std::string kPrefix = "Assets.Scripts.UUtility.PrefTest.PlainRecord.";

PlainRecord filledRecord() {
  PlainRecord r;
  r.mLevel = -3;
  r.mSmall = 300;
  // Above the 32-bit limit of 2147483647, so a path that narrows the value would be noticed.
  r.mBig = 9000000000LL;
  r.mRatio = 1.25f;
  r.mName = "雪 snow";
  // The opposite of the initial value, so a flag that was never loaded would show up as true.
  r.mIsLock = false;
  r.mColour = EnumColour::Green;
  r.mWhen = *CUtility::CDateTime::create(2021, 3, 4, 5, 6, 7);
  r.mUnsupported = 2.5;
  return r;
}

TEST(UPreferencesSuper, StoresEachFieldUnderItsKeyWithTheTypeOfItsKind) {
  toolkit_test::TestWorld host;
  engine::LogCapture log;
  filledRecord().saveToPreferences();

  engine::PreferencesStore& store = host.world().store();
  // The fallback 99 is not a value of the record, so a missing key cannot pass for a stored one.
  EXPECT_EQ(store.getInt(kPrefix + "mLevel", 99), -3);
  EXPECT_EQ(store.getInt(kPrefix + "mSmall", 99), 300);
  EXPECT_EQ(store.getString(kPrefix + "mBig"), "9000000000") << "64-bit integers go as text";
  EXPECT_FLOAT_EQ(store.getFloat(kPrefix + "mRatio"), 1.25f);
  EXPECT_EQ(store.getString(kPrefix + "mName"), "雪 snow");
  EXPECT_EQ(store.getInt(kPrefix + "mIsLock", 99), 0);
  EXPECT_EQ(store.getString(kPrefix + "mColour"), "Green");
  EXPECT_EQ(store.getString(kPrefix + "mWhen"), "2021-03-04 05:06:07");
  EXPECT_FALSE(store.hasKey(kPrefix + "mUnsupported"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                           "[Error] subSetPreferencesByType... UnDefine Type:double"));
}

TEST(UPreferencesSuper, ASavedRecordReadsBackInALaterRun) {
  toolkit_test::TestWorld host;
  filledRecord().saveToPreferences();
  host.reopen();
  // The save skipped this field, so its key is planted by hand. Without it, the 0 expected below
  // would prove nothing about loading.
  host.world().store().setFloat(kPrefix + "mUnsupported", 2.5f);  // as if written by hand

  engine::LogCapture log;
  PlainRecord loaded;
  loaded.loadFromPreferences();
  const PlainRecord expected = filledRecord();
  EXPECT_EQ(loaded.mLevel, expected.mLevel);
  EXPECT_EQ(loaded.mSmall, expected.mSmall);
  EXPECT_EQ(loaded.mBig, expected.mBig);
  EXPECT_FLOAT_EQ(loaded.mRatio, expected.mRatio);
  EXPECT_EQ(loaded.mName, expected.mName);
  EXPECT_EQ(loaded.mIsLock, expected.mIsLock);
  EXPECT_EQ(loaded.mColour, expected.mColour);
  EXPECT_EQ(loaded.mWhen, expected.mWhen);
  EXPECT_EQ(loaded.mUnsupported, 0) << "an unsupported field is never read";
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Error, "[Error] loadFromPreferences... UnDefine Type:double"));
}

TEST(UPreferencesSuper, LoadBeforeAnySaveKeepsTheConstructorValues) {
  toolkit_test::TestWorld host;
  PlainRecord r;
  // No key exists yet, and a missing key is not an error: the field is left untouched.
  r.loadFromPreferences();
  EXPECT_EQ(r.mLevel, 7);
  EXPECT_FLOAT_EQ(r.mRatio, 0.5f);
  EXPECT_EQ(r.mName, "start");
  EXPECT_TRUE(r.mIsLock);
}

TEST(UPreferencesSuper, ABooleanIsTrueOnlyForTheInteger1) {
  toolkit_test::TestWorld host;
  for (const auto& [stored, expected] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
    host.world().store().setInt(kPrefix + "mIsLock", stored);
    PlainRecord r;
    // Starts from the opposite value, so each pass proves that the load wrote the field. 2 and -1
    // come out false although they are not zero.
    r.mIsLock = !expected;
    r.loadFromPreferences();
    EXPECT_EQ(r.mIsLock, expected) << "stored " << stored;
  }
}

TEST(UPreferencesSuper, AWrongTypedValueGivesTheDefaultWithAWarningAndStaysStored) {
  toolkit_test::TestWorld host;
  engine::PreferencesStore& store = host.world().store();
  // Three kinds of mismatch: a text where an integer belongs, an integer where a text belongs, and
  // a text of the right store type that names no colour.
  store.setString(kPrefix + "mLevel", "twelve");
  store.setInt(kPrefix + "mName", 5);
  store.setString(kPrefix + "mColour", "Purple");
  engine::LogCapture log;
  PlainRecord r;
  // Red and not the initial None, so that keeping the field can be told apart from resetting it.
  r.mColour = EnumColour::Red;
  r.loadFromPreferences();
  EXPECT_EQ(r.mLevel, 0);
  EXPECT_EQ(r.mName, "");
  EXPECT_EQ(r.mColour, EnumColour::Red) << "a name that is no member keeps the field";
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, kPrefix + "mLevel holds a text"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, kPrefix + "mName holds an integer"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "'Purple'"));
  EXPECT_EQ(store.getString(kPrefix + "mLevel"), "twelve") << "nothing is erased";
  EXPECT_EQ(store.getInt(kPrefix + "mName"), 5);
}

TEST(UPreferencesSuper, SavingOneFieldWritesOnlyThatKeyAndFlushesIt) {
  toolkit_test::TestWorld host;
  PlainRecord r = filledRecord();
  // The record's other fields are filled too, yet only the named one may reach the store.
  r.saveOneFieldToPreferences("mLevel");
  // Field names are matched exactly, so "mname" does not find mName.
  r.saveOneFieldToPreferences("mname");  // the case differs: nothing happens
  EXPECT_FALSE(host.world().store().hasKey(kPrefix + "mName"));

  // Flushed: a second store instance opened on the same file already sees it.
  engine::PreferencesStore second(host.dataFolder() / "preferences.sqlite");
  EXPECT_EQ(second.getInt(kPrefix + "mLevel", 99), -3);
  // A single entry in the file rules out that other fields were written along with it.
  EXPECT_EQ(second.size(), 1u);
}

TEST(UPreferencesSuper, ARecordWithoutATableStoresNothingAndSaysWhy) {
  toolkit_test::TestWorld host;
  engine::LogCapture log;
  TablelessRecord r;
  r.setDefaultValueAndSave();
  // Loading is harmless as well: the field keeps its initial 4.
  r.loadFromPreferences();
  EXPECT_EQ(host.world().store().size(), 0u);
  EXPECT_EQ(r.mLevel, 4);
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Error,
                   "Assets::Scripts::UUtility::PrefTest::TablelessRecord declares no field table"));
}

TEST(UPreferencesSuper, StorageKeyIsTheFullNameDotField) {
  toolkit_test::TestWorld host;
  EXPECT_EQ(PlainRecord().getStorageKey("mLevel"),
            "Assets.Scripts.UUtility.PrefTest.PlainRecord.mLevel");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::PrefTest
