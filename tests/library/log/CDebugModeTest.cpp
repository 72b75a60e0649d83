// The develop switch and guarded execution.
#include "library/log/CDebugMode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/log/CLog.h"
#include "library/log/CTryCatch.h"

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

// Checks which errors are written and which are thrown, with a capture collecting the lines. The
// one-argument call obeys a static switch, which the test turns off again because it would outlast
// the test, while an explicit flag decides for its own call. The second test runs callables that
// throw and expects false instead of an exception.
TEST(CDebugMode, WritesAlwaysAndRaisesOnlyWhenSwitchedOn) {
  CLogCapture capture;
  CDebugMode::checkThrowDevelopNewError("quiet");
  CDebugMode::setIsThrowDevelopNewError(true);
  EXPECT_THROW(CDebugMode::checkThrowDevelopNewError("loud"), CDevelopError);
  CDebugMode::setIsThrowDevelopNewError(false);
  EXPECT_THROW(CDebugMode::checkThrowDevelopNewError(true, "explicit"), CDevelopError);
  EXPECT_NO_THROW(CDebugMode::checkThrowDevelopNewError(false, "explicit off"));
  EXPECT_THAT(capture.err(), ElementsAre("quiet", "loud", "explicit", "explicit off"));
}

TEST(CTryCatch, KeepsErrorsFromEscaping) {
  CLogCapture capture;
  EXPECT_FALSE(CTryCatch::tryCatch(nullptr));
  bool ran = false;
  EXPECT_TRUE(CTryCatch::tryCatch([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(CTryCatch::tryCatch([] { throw std::out_of_range("index 3"); }));
  // An int is not a std::exception, so catching that base class alone would let it escape.
  EXPECT_FALSE(CTryCatch::tryCatch([] { throw 42; }));
  // The two throwing callables leave one line each; the missing callable returns false without
  // one.
  ASSERT_EQ(capture.err().size(), 2u);
  EXPECT_EQ(capture.err()[0], "std::out_of_range: index 3");
}
