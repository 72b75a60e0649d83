// CLog's streams, line forms and the capture used by every test of the library.
#include "library/log/CLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

// Debug and warning lines go to the standard output and error lines to the standard error; a
// CLogCapture collects them instead while it lives. Captures form a stack: the innermost takes the
// lines, and its end hands them back to the one around it. The tests read the lines through out(),
// err() or all(), which is also how other tests check for reports.
TEST(CLog, EachCallIsOneLineOnItsStream) {
  CLogCapture capture;
  CLog::d("debug");
  CLog::d(std::int32_t{-7});
  // Too large for 32 bits, so a narrowing overload would print another number.
  CLog::d(std::int64_t{9'000'000'000});
  CLog::w("warning");
  CLog::e("error");
  CLog::ec("Sqlite", "no such table");
  EXPECT_THAT(capture.out(), ElementsAre("debug", "-7", "9000000000", "warning"));
  EXPECT_THAT(capture.err(), ElementsAre("error", "[Sqlite] no such table"));
}

TEST(CLog, ErrorObjectsShowTypeAndMessage) {
  CLogCapture capture;
  CLog::e(std::runtime_error("boom"));
  CLog::w(std::invalid_argument("bad"));
  EXPECT_THAT(capture.err(), ElementsAre("std::runtime_error: boom"));
  EXPECT_THAT(capture.out(), ElementsAre("std::invalid_argument: bad"));
}

TEST(CLog, CapturesNestAndRestore) {
  CLogCapture outer;
  {
    CLogCapture inner;
    CLog::d("inner");
    EXPECT_THAT(inner.all(), ElementsAre("inner"));
  }
  CLog::d("outer");
  EXPECT_THAT(outer.all(), ElementsAre("outer"));
}

TEST(CLog, ReachesTheRealStreams) {
  // No CLogCapture here, since it would keep the lines from the real streams.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  CLog::d("to stdout");
  CLog::ec("C", "to stderr");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[C] to stderr\n");
}

TEST(CLog, LinesFromManyThreadsStayWhole) {
  CLogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 500; ++i) CLog::d(std::string(40, 'x'));
    });
  // All writers must have ended before the lines are counted: 4 * 500 = 2000.
  for (auto& t : threads) t.join();
  const auto lines = capture.out();
  ASSERT_EQ(lines.size(), 2000u);
  for (const auto& l : lines) ASSERT_EQ(l, std::string(40, 'x'));
}
