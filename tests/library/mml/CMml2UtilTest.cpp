// The Mml2 object serializer: the text of a record, economic mode, escaping, reading back
// every value kind, and the failures that give no object.
#include "library/mml/CMml2Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "library/convert/CCulture.h"
#include "library/log/CLog.h"
#include "library/mml/MmlTestRecords.h"

namespace mmltest {

namespace {

// A record becomes a text with two header entries, _!MmlType and _!Class, followed by one entry
// per supported field. Reading goes two ways: getObjectFromMml2 and its As form create the object
// named by _!Class, while mml2ReflectToObject fills an object the caller already has. Both match
// entries to fields by name. Unsupported types and failed reads are logged on the standard output,
// values that do not convert on the standard error, so the tests check each stream by itself.
TEST(CMml2UtilTest, WritesTheRecordAndReadsItBack) {
  Sample sample{5, "a<;>b", true, *CDateTime::create(2021, 3, 4, 5, 6, 7, 891)};
  const std::optional<std::string> text = CMml2Util::toMml2(sample, false);
  // The "<;>" inside the text is written as "<;$%&>", since a plain one would end the record
  // early. The bool is written as 1.
  EXPECT_EQ(text,
            "_!MmlType<:>Mml2<;>\r\n_!Class<:>mmltest.Sample<;>\r\nmInt<:>5<;>\r\n"
            "mText<:>a<;$%&>b<;>\r\nmBool<:>1<;>\r\nmDate<:>2021-03-04 05:06:07<;>\r\n");

  std::shared_ptr<Sample> back = CMml2Util::getObjectFromMml2As<Sample>(*text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mInt, 5);
  EXPECT_EQ(back->mText, "a<;>b");
  EXPECT_TRUE(back->mBool);
  EXPECT_EQ(back->mDate, *CDateTime::create(2021, 3, 4, 5, 6, 7));  // milliseconds dropped
  // With the last argument false, the _!MmlType header is left out.
  EXPECT_EQ(CMml2Util::_toMml2(CRecordObject::ref(sample), false, false)->find("_!MmlType"),
            std::string::npos);
  // A reference to no record has nothing to write and gives no text.
  EXPECT_EQ(CMml2Util::toMml2(CRecordObject(), false), std::nullopt);
}

TEST(CMml2UtilTest, EveryValueKindRoundTrips) {
  // The numbers sit at the limits of their types, where a conversion through a narrower or signed
  // type would show.
  Every every;
  every.mSByte = -128;
  every.mByte = 255;
  every.mShort = -32768;
  every.mInt = std::numeric_limits<int32_t>::min();
  every.mLong = std::numeric_limits<int64_t>::max();
  every.mUShort = 65535;
  every.mUInt = 4294967295U;
  every.mULong = std::numeric_limits<uint64_t>::max();
  every.mFloat = 0.1f;
  // One third has no finite decimal form, so the exact comparison below holds only if enough
  // digits are written.
  every.mDouble = -1.0 / 3.0;
  every.mBool = true;
  // The text mixes separators with pieces that look like escapes; reading must undo only what
  // writing added.
  every.mText = "<:><;><!><!List> and <!List$%&";
  // Empty is not the same as missing: the field must come back as an empty text, not as its
  // constructed value.
  every.mMaybe = "";
  every.mDate = *CDateTime::create(9999, 12, 31, 23, 59, 59);
  every.mMood = Mood::Happy;

  CLogCapture capture;
  const std::string text = *CMml2Util::toMml2(every, false);
  std::shared_ptr<Every> back = CMml2Util::getObjectFromMml2As<Every>(text);
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(*back, every) << text;
  EXPECT_NE(text.find("mMood<:>Happy<;>"), std::string::npos);
  // Only the error stream is checked, because the unsupported mNumbers field puts a warning on the
  // standard output.
  EXPECT_TRUE(capture.err().empty());
}

TEST(CMml2UtilTest, NumbersAreWrittenAndReadInTheCurrentCulture) {
  // The first sign is the decimal one, so -2.5 becomes "-2,5". Reading has to happen under the
  // same culture, or the comma would not be understood as the decimal sign.
  CCultureScope culture(CCulture{",", ".", "-"});
  Every every;
  every.mDouble = -2.5;
  every.mFloat = 1234.5f;
  const std::string text = *CMml2Util::toMml2(every, false);
  EXPECT_NE(text.find("mDouble<:>-2,5<;>"), std::string::npos) << text;
  std::shared_ptr<Every> back = CMml2Util::getObjectFromMml2As<Every>(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mDouble, -2.5);
  EXPECT_EQ(back->mFloat, 1234.5f);
}

TEST(CMml2UtilTest, EconomicModeLeavesOutFieldsAtTheirConstructedValue) {
  const std::string fresh = *CMml2Util::toMml2(Sample{}, true);
  // Every field still has its constructed value, so only the headers remain. Reading works because
  // the new object starts with those same values.
  EXPECT_EQ(fresh, "_!MmlType<:>Mml2<;>\r\n_!Class<:>mmltest.Sample<;>\r\n");
  EXPECT_EQ(*CMml2Util::getObjectFromMml2As<Sample>(fresh), Sample{});

  Every changed;
  changed.mInt = 3;
  changed.mMaybe.reset();  // missing now: not written, so it reads back as constructed
  CLogCapture capture;
  const std::string text = *CMml2Util::toMml2(changed, true);
  EXPECT_NE(text.find("mInt<:>3<;>"), std::string::npos);
  EXPECT_EQ(text.find("mText"), std::string::npos);
  EXPECT_EQ(text.find("mMaybe"), std::string::npos);
  EXPECT_EQ(text.find("mMood"), std::string::npos);
  std::shared_ptr<Every> back = CMml2Util::getObjectFromMml2As<Every>(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mInt, 3);
  // Economic mode cannot carry a missing value: the reset field comes back with its constructed
  // text.
  EXPECT_EQ(back->mMaybe, "constructed");
}

TEST(CMml2UtilTest, UnsupportedFieldsAreSkippedWithAWarningBothWays) {
  Every every;
  every.mNumbers = {1, 2};
  CLogCapture capture;
  const std::string text = *CMml2Util::toMml2(every, false);
  EXPECT_EQ(capture.out(),
            std::vector<std::string>{"[Warnning] toMml2... UnDefine Type:vector<int>"});
  EXPECT_EQ(text.find("mNumbers"), std::string::npos);

  // Dropping the warning from writing lets the one from reading be checked alone.
  capture.clear();
  Every target;
  // A field of an unsupported type is skipped without counting as a failure, so the result is
  // still true and mInt is filled.
  EXPECT_TRUE(
      CMml2Util::mml2ReflectToObject("mNumbers<:>1,2<;>mInt<:>4<;>", CRecordObject::ref(target)));
  EXPECT_EQ(target.mInt, 4);
  EXPECT_TRUE(target.mNumbers.empty());
  EXPECT_EQ(capture.out(), std::vector<std::string>{
                               "[Warnning] mml2ReflectToObject... UnDefine Type:vector<int>"});
}

TEST(CMml2UtilTest, ReflectFillsOnlyTheFieldsThatHaveAKey) {
  Every target;
  target.mInt = 7;
  target.mText = "kept";
  CLogCapture capture;
  // The object is given, so the foreign _!Class name does not matter, and the unknown key is
  // passed over. "True" is read as a bool although the writer uses 1.
  EXPECT_TRUE(CMml2Util::mml2ReflectToObject(
      "_!Class<:>mmltest.Other<;>mLong<:>-9<;>unknown<:>1<;>mBool<:>True<;>mMood<:><;>"
      "mShort<:>x<;>",
      CRecordObject::ref(target)));
  EXPECT_EQ(target.mInt, 7);
  EXPECT_EQ(target.mText, "kept");
  EXPECT_EQ(target.mLong, -9);
  EXPECT_TRUE(target.mBool);
  EXPECT_EQ(target.mMood, Mood::Sleepy);  // an empty enumeration value changes nothing
  EXPECT_EQ(target.mShort, 0);            // does not convert: the default, reported
  // The single error line belongs to mShort.
  EXPECT_EQ(capture.err().size(), 1u);
}

TEST(CMml2UtilTest, FailedReadsGiveNoObjectAndOneLine) {
  struct Case {
    const char* text;
    const char* reason;  // part of the line on the standard output; null: no line
  };
  // An empty text is no error and stays silent. In the last row the empty pieces are dropped,
  // which leaves _!Class as a key with an empty value and so a lookup of the name ''. One bad
  // enumeration member is enough to give no object at all.
  const Case cases[] = {
      {"", nullptr},
      {"mInt<:>1<;>", "no _!Class"},
      {"_!Class<:>mmltest.Nobody<;>", "mmltest.Nobody"},
      {"_!Class<:>mmltest.Every<;>mMood<:>Angry<;>", "'Angry' is not a member of Mood"},
      {"<;><:>_!Class<;>", "registered under the name ''"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps the line counts apart.
    CLogCapture capture;
    EXPECT_FALSE(CMml2Util::getObjectFromMml2(c.text)) << c.text;
    if (c.reason == nullptr) {
      EXPECT_TRUE(capture.all().empty()) << c.text;
    } else {
      ASSERT_EQ(capture.out().size(), 1u) << c.text;
      EXPECT_NE(capture.out()[0].find(c.reason), std::string::npos) << capture.out()[0];
      // Searching backwards from position 0 can match only at the start, so this tests the prefix.
      EXPECT_EQ(capture.out()[0].rfind("[Error] ", 0), 0u);
    }
  }
  // Reading into an existing object reports the bad member, fills the rest, and says false.
  Every target;
  CLogCapture capture;
  EXPECT_FALSE(
      CMml2Util::mml2ReflectToObject("mMood<:>Angry<;>mInt<:>2<;>", CRecordObject::ref(target)));
  // The bad entry comes first in the text, yet the one after it is still stored.
  EXPECT_EQ(target.mInt, 2);
  EXPECT_EQ(target.mMood, Mood::Sleepy);
  EXPECT_EQ(capture.out().size(), 1u);
}

TEST(CMml2UtilTest, SaveToFileReplacesTheContent) {
  // The file first gets a longer text, so that leftovers would show if saving only wrote over the
  // beginning.
  const std::filesystem::path path =
      std::filesystem::path(ANIMAL_SWAP_BINARY_DIR) / "mml2-save-test.txt";
  { std::ofstream(path) << "old content that is longer than the new one ................"; }
  Sample sample{1, "x", false, {}};
  EXPECT_TRUE(CMml2Util::toMml2SaveToFile(CRecordObject::ref(sample), path.string(), false));
  // Binary mode keeps each "\r\n" as it was written, on platforms that translate line ends too.
  std::ifstream file(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(written, *CMml2Util::toMml2(sample, false));
  std::filesystem::remove(path);

  CLogCapture capture;
  // The missing folder is not created here; the save gives false and one error line.
  EXPECT_FALSE(
      CMml2Util::toMml2SaveToFile(CRecordObject::ref(sample), "/no/such/dir/x.txt", false));
  EXPECT_EQ(capture.err().size(), 1u);
}

}  // namespace

}  // namespace mmltest
