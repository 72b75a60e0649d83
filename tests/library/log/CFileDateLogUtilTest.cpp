// The dated log writer: folder layout per month and day, stamped lines, failures reported.
#include "library/log/CFileDateLogUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "library/TempFolder.h"
#include "library/log/CLog.h"
#include "library/value/CClock.h"

using namespace Assets::Scripts::CUtility;
using testing::HasSubstr;
using testing::SizeIs;

// Writes log lines into a temporary folder under a fixed clock and reads the files back byte for
// byte. The caller passes a base path such as LogError/LogError.txt, and the writer puts a month
// folder and a day folder before the file name, using the clock's date at the time of the call.
// Failures must come back as false with one captured error line each.
TEST(CFileDateLogUtil, LinesOfOneDayShareAFileAndNewDaysAndMonthsGetNewFolders) {
  TempFolder tmp;
  CFixedClock clock(*CDateTime::create(2021, 3, 31, 23, 59, 58));
  const std::string log = tmp.path("LogError/LogError.txt");
  ASSERT_TRUE(CFileDateLogUtil::tryLogToDateFolder(log, "first"));
  clock.advance(CTimeSpan::fromSeconds(1));
  // Goes through the other class with the same base path and must land in the same dated file,
  // after the first line.
  ASSERT_TRUE(CFileLogUtil::tryLogToPath(log, "second"));
  clock.advance(CTimeSpan::fromSeconds(1));  // 2021-04-01 00:00:00
  ASSERT_TRUE(CFileDateLogUtil::tryLogToDateFolder(log, "next month"));
  clock.advance(CTimeSpan::fromDays(1));
  ASSERT_TRUE(CFileDateLogUtil::tryLogToDateFolder(log, "next day"));

  // Lines end in a carriage return and a line feed, and the second call appends instead of
  // replacing the file.
  EXPECT_EQ(TempFolder::read(tmp.path("LogError/2021-03/0331/LogError.txt")),
            "2021-03-31 23:59:58 first\r\n2021-03-31 23:59:59 second\r\n");
  EXPECT_EQ(TempFolder::read(tmp.path("LogError/2021-04/0401/LogError.txt")),
            "2021-04-01 00:00:00 next month\r\n");
  EXPECT_EQ(TempFolder::read(tmp.path("LogError/2021-04/0402/LogError.txt")),
            "2021-04-02 00:00:00 next day\r\n");
}

// The folder part keeps its backslashes and the dated part is joined with forward slashes. The
// message bytes, here a three-byte UTF-8 character, must reach the file unchanged.
TEST(CFileDateLogUtil, KeepsUtf8AndBackslashFolders) {
  EXPECT_EQ(CFileDateLogUtil::datedPath("C:\\data\\Log\\Log.txt", *CDateTime::create(2021, 3, 4)),
            "C:\\data\\Log/2021-03/0304/Log.txt");
  TempFolder tmp;
  CFixedClock clock(*CDateTime::create(2021, 3, 4, 5, 6, 7));
  ASSERT_TRUE(CFileDateLogUtil::tryLogToDateFolder(tmp.path("Log/Log.txt"), "\xe7\x8c\xab ok"));
  EXPECT_EQ(TempFolder::read(tmp.path("Log/2021-03/0304/Log.txt")),
            "2021-03-04 05:06:07 \xe7\x8c\xab ok\r\n");
}

TEST(CFileDateLogUtil, FailuresGiveOneErrorLineAndReturn) {
  TempFolder tmp;
  // A file where the folder should be: the folder cannot be created.
  std::ofstream(tmp.path("blocked")) << "x";
  CLogCapture capture;
  EXPECT_FALSE(CFileDateLogUtil::tryLogToDateFolder(tmp.path("blocked/Log.txt"), "lost"));
  ASSERT_THAT(capture.err(), SizeIs(1));
  EXPECT_THAT(capture.err()[0], HasSubstr("[Error] CFileDateLogUtil"));
  // No folder part: refused instead of writing at the file system's root.
  for (const char* bad : {"", "Log.txt", "/Log.txt", "Log/"})
    EXPECT_FALSE(CFileDateLogUtil::tryLogToDateFolder(bad, "lost")) << bad;
  // One line from the blocked folder plus one for each of the four refused paths.
  EXPECT_THAT(capture.err(), SizeIs(5));
  EXPECT_THAT(capture.out(), SizeIs(0));
}
