// The column-value map: key order, refused duplicates, and the text each kind of value is
// written into a statement as.
#include "sqlite/helper/CContentValues.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"

namespace {

using Assets::Scripts::CUtility::CDateTime;
using Assets::Scripts::CUtility::CLogCapture;
using Assets::Scripts::CUtility::CValue;
using Assets::Scripts::SqliteUtility::CContentValues;

// Keys sort by byte value, not in the order they were put: "_id" goes in third but comes last,
// because the underscore follows the capital letters in ASCII.
TEST(CContentValuesTest, EntriesAreKeptInKeyOrder) {
  CContentValues values;
  values.put("LevelNo", 3);
  values.put("EngName", std::string("Lion"));
  values.put("_id", int64_t{7});
  values.put("CategoryID", int64_t{1});
  ASSERT_EQ(values.getCount(), 4);
  EXPECT_EQ(values.getKey(0), "CategoryID");
  EXPECT_EQ(values.getKey(1), "EngName");
  EXPECT_EQ(values.getKey(2), "LevelNo");
  EXPECT_EQ(values.getKey(3), "_id");
  EXPECT_EQ(values.getStringValue("LevelNo"), "3");
  // Indexes count positions in key order, so 1 is EngName, a text, and 2 is LevelNo, a number.
  EXPECT_TRUE(values.isText(1));
  EXPECT_FALSE(values.isText(2));
}

TEST(CContentValuesTest, DuplicateKeyIsRefusedAndKeepsTheFirstValue) {
  CContentValues values;
  CLogCapture log;
  EXPECT_TRUE(values.put("Mode", 33));
  // The refusal shows in three places: the false result, the unchanged first value and one logged
  // line.
  EXPECT_FALSE(values.put("Mode", 44));
  EXPECT_EQ(values.getCount(), 1);
  EXPECT_EQ(values.getStringValue("Mode"), "33");
  ASSERT_EQ(log.err().size(), 1u);
  EXPECT_NE(log.err()[0].find("'Mode' is already present"), std::string::npos);
}

TEST(CContentValuesTest, StringValueOfEachKind) {
  // The 890 milliseconds are there to be lost: the text written for a date stops at whole seconds.
  const auto date = *CDateTime::create(2021, 3, 4, 5, 6, 7, 890);
  const std::pair<CValue, const char*> cases[] = {
      {CValue(true), "1"},
      {CValue(false), "0"},
      {CValue(date), "2021-03-04 05:06:07"},
      {CValue(int32_t{-12}), "-12"},
      {CValue(int64_t{9000000000}), "9000000000"},
      {CValue(std::string("it's")), "it's"},
      {CValue(), ""},
  };
  for (const auto& [value, expected] : cases) {
    // 9000000000 is more than 32 bits can hold, so it shows that an int64_t is not narrowed; a
    // CValue without content gives the empty text.
    EXPECT_EQ(CContentValues::subGetStringValue(value), expected);
  }
}

TEST(CContentValuesTest, AbsentTextIsStoredAsTheEmptyText) {
  CContentValues values;
  values.put("A", static_cast<const char*>(nullptr));
  values.put("B", std::optional<std::string>());
  values.put("C", 0);  // the number, not a null text
  EXPECT_TRUE(values.isText(0));
  EXPECT_EQ(std::get<std::string>(values.getValue(0)), "");
  EXPECT_TRUE(values.isText(1));
  EXPECT_FALSE(values.isText(2));
  // A lookup by key answers with a pointer, null when the key is absent.
  EXPECT_EQ(values.getValue("Missing"), nullptr);
  // An index past the three entries gives an empty key instead of failing.
  EXPECT_EQ(values.getKey(5), "");
}

}  // namespace
