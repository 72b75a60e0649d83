// UDebug's dated files on a test clock (same day, next day, next month), the engine log
// levels, the named files, and a data folder that cannot hold files.
#include "toolkit/log/UDebug.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "library/value/CClock.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility {
namespace {

namespace fs = std::filesystem;
using CUtility::CDateTime;
using engine::LogLevel;

// The result of create is dereferenced without a check, so the arguments must form a real calendar
// date and time.
CDateTime at(int pYear, int pMonth, int pDay, int pHour, int pMinute, int pSecond) {
  return *CDateTime::create(pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

// UDebug is used through static functions, so the world, the clock and the base folder reach it as
// shared state, which this fixture sets up and clears for each test.
class UDebugFiles : public testing::Test {
 protected:
  // The base folder is static and would outlive the test. Clearing it here keeps a folder set in
  // one test from receiving the lines of the next.
  ~UDebugFiles() override { UDebug::setLogBaseFolder(std::nullopt); }
  std::string read(const std::string& pRelative) const {
    return TempFolder::read((mHost.dataFolder() / pRelative).string());
  }

  // With no base folder set, UDebug writes below this world's data folder, which is where read()
  // looks.
  toolkit_test::TestWorld mHost;
  // The clock is not handed to UDebug, yet the time stamps follow it, so it has to exist before
  // the first line is logged.
  CUtility::CFixedClock mClock{at(2021, 3, 31, 5, 6, 7)};
};

// The path is operation/year-month/month-day/operation.txt, so 1 April 2021 goes to
// LogError/2021-04/0401/LogError.txt. Lines of the same day are appended in call order and end in
// CR LF.
TEST_F(UDebugFiles, LinesGoToTheEngineLogAndToADatedFilePerDayAndMonth) {
  EXPECT_EQ(UDebug::getLogBaseFolder(), mHost.dataFolder().string());
  engine::LogCapture log;
  UDebug::LogError("first", true);
  // The last second of the day must still land in the first file; one second past midnight on 1
  // April opens both a new month folder and a new day folder.
  mClock.set(at(2021, 3, 31, 23, 59, 59));
  UDebug::LogError("second", true);
  mClock.set(at(2021, 4, 1, 0, 0, 1));
  UDebug::LogError("next month", true);
  mClock.set(at(2021, 4, 2, 8, 0, 0));
  UDebug::LogError("next day", true);

  EXPECT_EQ(read("LogError/2021-03/0331/LogError.txt"),
            "2021-03-31 05:06:07 first\r\n2021-03-31 23:59:59 second\r\n");
  EXPECT_EQ(read("LogError/2021-04/0401/LogError.txt"), "2021-04-01 00:00:01 next month\r\n");
  EXPECT_EQ(read("LogError/2021-04/0402/LogError.txt"), "2021-04-02 08:00:00 next day\r\n");
  EXPECT_EQ(log.count(LogLevel::Error), 4u);
}

TEST_F(UDebugFiles, EachOperationHasItsLevelAndItsFile) {
  struct Case {
    void (*log)(std::string_view, bool);
    LogLevel level;
    const char* file;
  };
  // A function pointer carries no default arguments, so the file flag is passed explicitly in the
  // call below.
  for (const Case& c :
       {Case{&UDebug::Log, LogLevel::Info, "Log/2021-03/0331/Log.txt"},
        Case{&UDebug::LogStep, LogLevel::Info, "LogStep/2021-03/0331/LogStep.txt"},
        Case{&UDebug::LogWarning, LogLevel::Warning, "LogWarning/2021-03/0331/LogWarning.txt"}}) {
    // A fresh capture for each case makes entries()[0] the line of this case and not of an earlier
    // one.
    engine::LogCapture log;
    c.log("started", true);
    ASSERT_EQ(log.entries().size(), 1u) << c.file;
    EXPECT_EQ(log.entries()[0].level, c.level) << c.file;
    EXPECT_EQ(log.entries()[0].message, "started");
    EXPECT_EQ(read(c.file), "2021-03-31 05:06:07 started\r\n");
  }
  // The given name is appended to "Log" for both the folder and the file: "Net" gives LogNet.
  UDebug::LogToSpecifyName("online", "Net", true);
  EXPECT_EQ(read("LogNet/2021-03/0331/LogNet.txt"), "2021-03-31 05:06:07 online\r\n");
}

TEST_F(UDebugFiles, WithoutTheFileFlagNoFolderIsMade) {
  engine::LogCapture log;
  // Without the second argument the file flag is off, the same as the explicit false on the next
  // call.
  UDebug::Log("only the log");
  UDebug::LogError("only the log", false);
  EXPECT_EQ(log.entries().size(), 2u);
  EXPECT_FALSE(fs::exists(mHost.dataFolder() / "Log"));
  EXPECT_FALSE(fs::exists(mHost.dataFolder() / "LogError"));
}

TEST_F(UDebugFiles, AFolderThatCannotHoldFilesCostsOneWarning) {
  // A plain file sits where the base folder should be, so the dated folders below it cannot be
  // created.
  const std::string blocked = mHost.path("a-file");
  std::ofstream(blocked) << "not a folder";
  UDebug::setLogBaseFolder(blocked);
  engine::LogCapture log;
  UDebug::Log("one", true);
  UDebug::LogError("two", true);
  UDebug::LogToSpecifyName("three", "Net", true);
  // The warning is shared by all operations: three failed writes through three different functions
  // still give one.
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot write log files below '" + blocked + "'"));
  // The two Info lines are "one" and "three", as LogToSpecifyName also logs at Info level.
  EXPECT_EQ(log.count(LogLevel::Info), 2u) << "the lines still reach the engine's log";
  EXPECT_EQ(log.count(LogLevel::Error), 1u);

  // Setting another folder ends the failed state, so writing resumes without a restart.
  UDebug::setLogBaseFolder(mHost.path("writable"));
  UDebug::Log("four", true);
  EXPECT_EQ(TempFolder::read(mHost.path("writable/Log/2021-03/0331/Log.txt")),
            "2021-03-31 05:06:07 four\r\n")
      << "a new folder is tried again";
}

// A plain TEST without the fixture: no TestWorld exists, so there is no data folder to fall back
// on.
TEST(UDebug, WithoutAWorldOrAFolderFilesAreSkippedWithOneWarning) {
  UDebug::setLogBaseFolder(std::nullopt);
  engine::LogCapture log;
  UDebug::Log("no world", true);
  UDebug::Log("no world", true);
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  EXPECT_EQ(log.count(LogLevel::Info), 2u);
  UDebug::setLogBaseFolder(std::nullopt);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
