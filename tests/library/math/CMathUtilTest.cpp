// Degree trigonometry, decimal rounding, near-equality and angles.
#include "library/math/CMathUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "library/log/CDebugMode.h"
#include "library/log/CLog.h"
#include "library/math/CAngleUtil.h"

using namespace Assets::Scripts::CUtility;

// CMathUtil takes and gives angles in degrees, rounds floats to a number of decimals and floors
// doubles into the int range. CAngleUtil measures directions from the positive Y axis, growing
// towards negative X, so left is 90 and right is -90. Most checks allow a small error; the int
// results must match exactly.
TEST(CMathUtil, DegreeTrigonometry) {
  EXPECT_NEAR(CMathUtil::sin(30), 0.5, 1e-12);
  EXPECT_NEAR(CMathUtil::cos(60), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(CMathUtil::toRadians(180), M_PI);
  EXPECT_DOUBLE_EQ(CMathUtil::toAngle(M_PI / 2), 90);
  EXPECT_NEAR(CMathUtil::asin(1), 90, 1e-12);
}

TEST(CMathUtil, RoundAndFloorToDecimals) {
  // With zero or negative digits the value comes back unchanged, not rounded to a whole number.
  EXPECT_FLOAT_EQ(CMathUtil::round(2.5f, 0), 2.5f);
  // A tie goes to the even digit: 1.25 gives 12.5 tenths and so 12, while 1.75 gives 17.5 and so
  // 18.
  EXPECT_FLOAT_EQ(CMathUtil::round(1.25f, 1), 1.2f);
  EXPECT_FLOAT_EQ(CMathUtil::round(1.75f, 1), 1.8f);
  EXPECT_FLOAT_EQ(CMathUtil::round(3.14159f, 2), 3.14f);
  EXPECT_FLOAT_EQ(CMathUtil::round(-3.14159f, -1), -3.14159f);
  EXPECT_FLOAT_EQ(CMathUtil::floor(1.99f, 1), 1.9f);
  // Floor goes down, not towards zero: -10.1 tenths become -11.
  EXPECT_FLOAT_EQ(CMathUtil::floor(-1.01f, 1), -1.1f);
  EXPECT_FLOAT_EQ(CMathUtil::floor(7.7f, 0), 7.7f);
  EXPECT_FLOAT_EQ(CMathUtil::round(0.5f, 30), 0.5f);  // more than 9 digits count as 9
}

TEST(CMathUtil, NearEqualityAndLength) {
  EXPECT_TRUE(CMathUtil::isFloatNearEqual(1.0f, 1.009f));
  EXPECT_FALSE(CMathUtil::isFloatNearEqual(1.0f, 1.02f));
  EXPECT_TRUE(CMathUtil::isFloatNearEqual(1.0f, 1.5f, 0.6f));
  EXPECT_FLOAT_EQ(CMathUtil::getLength(0, 0, 3, 4), 5);
}

TEST(CMathUtil, IntFloorClampsAndReportsOutOfRange) {
  EXPECT_EQ(CMathUtil::getIntFloor(-1.5), -2);
  EXPECT_EQ(CMathUtil::getIntFloor(2147483647.9), INT_MAX);
  CLogCapture capture;
  EXPECT_EQ(CMathUtil::getIntFloor(3e9), INT_MAX);
  EXPECT_EQ(CMathUtil::getIntFloor(-3e9), INT_MIN);
  EXPECT_EQ(CMathUtil::getIntFloor(NAN), 0);
  EXPECT_EQ(capture.err().size(), 3u);
  // The switch is shared by the whole process, so it is turned off again below; otherwise later
  // tests would get exceptions instead of log lines.
  CDebugMode::setIsThrowDevelopNewError(true);
  EXPECT_THROW(CMathUtil::getIntFloor(1e10), CDevelopError);
  CDebugMode::setIsThrowDevelopNewError(false);
}

TEST(CAngleUtil, ClockwiseAndDirections) {
  EXPECT_FLOAT_EQ(CAngleUtil::toClockwise(0), 360);
  EXPECT_FLOAT_EQ(CAngleUtil::toClockwise(-30), 30);
  EXPECT_FLOAT_EQ(CAngleUtil::toClockwise(30), 330);
  const CPoint left = CAngleUtil::getXY_PercentFromAngle(90);
  EXPECT_NEAR(left.X, -1, 1e-6);
  EXPECT_NEAR(left.Y, 0, 1e-6);
  struct Case {
    float x2, y2, angle;
  };
  // The results match atan2(y, x) in degrees minus 90, so (-1, -1) gives -135 - 90 = -225, not
  // 135.
  for (const Case c : {Case{0, 1, 0}, Case{1, 0, -90}, Case{-1, 0, 90}, Case{0, -1, -180},
                       Case{1, 1, -45}, Case{-1, -1, -225}})
    EXPECT_NEAR(CAngleUtil::getAngle(0, 0, c.x2, c.y2), c.angle, 1e-4) << c.x2 << "," << c.y2;
  EXPECT_NEAR(CAngleUtil::getAngle(CPoint(1, 1), CPoint(1, 5)), 0, 1e-5);
  EXPECT_TRUE(std::isnan(CAngleUtil::getAngle(2, 2, 2, 2)));
}
