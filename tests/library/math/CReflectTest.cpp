// Setting record fields by name, and enumeration lookups by value and by name.
#include "library/math/CReflect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/log/CDebugMode.h"
#include "library/log/CLog.h"
#include "library/math/CEnumDirection.h"
#include "library/math/CEnumUtil.h"

using namespace Assets::Scripts::CUtility;

namespace reflecttest {

// Settings lists its fields in a table through AS_RECORD; CReflect::setValue finds a field there
// by name, converts the given value to the field's type and says whether it was stored. A missing
// field or table is answered quietly with false, while a failed conversion is also logged, or
// thrown as CDevelopError when the CDebugMode switch is on. CEnumUtil looks up enumeration members
// by number or name and gives None for an unknown one.
struct Settings {
  int mLevel = 1;
  float mVolume = 0.5f;
  std::string mName = "x";
  CEnumDirection mFacing = CEnumDirection::Up;
  AS_RECORD(Settings, "reflecttest.Settings", AS_FIELD(mLevel), AS_FIELD(mVolume), AS_FIELD(mName),
            AS_FIELD(mFacing));
};

// It has the same field as Settings but no AS_RECORD, so the missing table alone makes setValue
// fail.
struct Plain {
  int mLevel = 1;
};

}  // namespace reflecttest

TEST(CReflect, SetsFieldsByNameThroughTheValueConversion) {
  reflecttest::Settings s;
  // Spaces around the number are accepted.
  EXPECT_TRUE(CReflect::setValue(s, "mLevel", std::string(" 12 ")));
  EXPECT_TRUE(CReflect::setValue(s, "mVolume", 2.5));
  EXPECT_TRUE(CReflect::setValue(s, "mName", 7));
  EXPECT_TRUE(CReflect::setValue(s, "mFacing", std::string("Left")));
  EXPECT_EQ(s.mLevel, 12);
  EXPECT_FLOAT_EQ(s.mVolume, 2.5f);
  EXPECT_EQ(s.mName, "7");
  EXPECT_EQ(s.mFacing, CEnumDirection::Left);
  // No such field, or no table: nothing happens.
  EXPECT_FALSE(CReflect::setValue(s, "mMissing", 1));
  reflecttest::Plain p;
  EXPECT_FALSE(CReflect::setValue(p, "mLevel", 5));
  EXPECT_EQ(p.mLevel, 1);
}

TEST(CReflect, AFailedConversionChangesNothingAndIsReported) {
  reflecttest::Settings s;
  CLogCapture capture;
  // A fraction is refused for an int field, not cut to 12.
  EXPECT_FALSE(CReflect::setValue(s, "mLevel", std::string("12.5")));
  EXPECT_FALSE(CReflect::setValue(s, "mFacing", std::string("Sideways")));
  EXPECT_EQ(s.mLevel, 1);
  EXPECT_EQ(s.mFacing, CEnumDirection::Up);
  ASSERT_EQ(capture.err().size(), 2u);
  EXPECT_THAT(capture.err()[0], testing::HasSubstr("reflecttest.Settings.mLevel"));
  // Shared by all tests, so it must be switched off again after the check.
  CDebugMode::setIsThrowDevelopNewError(true);
  EXPECT_THROW(CReflect::setValue(s, "mLevel", std::string("x")), CDevelopError);
  CDebugMode::setIsThrowDevelopNewError(false);
}

TEST(CEnumUtil, LooksMembersUpByValueAndExactName) {
  using U = CEnumUtil<CEnumDirection>;
  EXPECT_EQ(U::toInt(CEnumDirection::Right), 4);
  EXPECT_EQ(U::toEnum(3), CEnumDirection::Left);
  EXPECT_EQ(U::toEnum(9), CEnumDirection::None);
  EXPECT_EQ(U::toEnum("Down"), CEnumDirection::Down);
  EXPECT_EQ(U::toEnum("down"), CEnumDirection::None);
  EXPECT_EQ(U::toEnum(""), CEnumDirection::None);
}

namespace {
// The gaps matter: the largest value plus one would be 12, but there are three names.
enum class Sparse { Zero = 0, Ten = 10, Eleven = 11 };
AS_ENUM_NAMES(Sparse, Zero, Ten, Eleven);
}  // namespace

TEST(CEnumUtil, CountsMemberNamesNotTheLargestValue) {
  EXPECT_EQ(CEnumUtil<CEnumDirection>::getEnumCount(), 5);
  EXPECT_EQ(CEnumUtil<Sparse>::getEnumCount(), 3);
}
