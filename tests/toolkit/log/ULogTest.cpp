// The engine-side log facade: levels and the exact text of each kind of line.
#include "toolkit/log/ULog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "library/record/CRecord.h"
#include "toolkit/log/UTryCatch.h"

namespace Assets::Scripts::UUtility::LogTest {

// One field of each kind that matters for the dump: a number, an optional without a value and a
// string. The order in AS_RECORD is the order of the lines expected from d_refactor.
struct Described {
  int32_t mCount = 3;
  std::optional<std::string> mNote;
  std::string mName = "Ann";
  AS_RECORD(Described, "Assets.Scripts.UUtility.LogTest.Described", AS_FIELD(mCount),
            AS_FIELD(mNote), AS_FIELD(mName));
};

namespace {

using engine::LogLevel;

// The capture lives only for the duration of the action, and the entries are returned by value, so
// they can be read after it has ended.
std::vector<engine::LogEntry> run(const std::function<void()>& pAction) {
  engine::LogCapture log;
  pAction();
  return log.entries();
}

TEST(ULog, EachOperationWritesOneLineAtItsLevel) {
  const std::vector<int64_t> numbers{5, -6};
  struct Case {
    std::function<void()> action;
    LogLevel level;
    std::string line;
  };
  // logFloatXY writes one decimal with halves rounded up, so 1.25 gives 1.3, and keeps the zero in
  // 3.0, while the Vec2 line drops it (-2). The first argument of e does not appear in the
  // message. A list ends each element with CR LF, and an unset optional leaves nothing after its
  // colon.
  const Case cases[] = {
      {[] { ULog::d("hello"); }, LogLevel::Info, "hello"},
      {[] { ULog::log("again"); }, LogLevel::Info, "again"},
      {[] {
         ULog::d(engine::Vec2{1.5f, -2.0f});
       },
       LogLevel::Info, "x:1.5 y:-2"},
      {[] { ULog::logFloatXY(1.25f, 2.96f); }, LogLevel::Info, "X:1.3 Y:3.0"},
      {[&] { ULog::Log(&numbers); }, LogLevel::Info, "5\r\n-6\r\n"},
      {[] { ULog::e("Net", "lost"); }, LogLevel::Error, "lost"},
      {[] { ULog::e(std::runtime_error("boom")); }, LogLevel::Error, "std::runtime_error: boom"},
      {[] {
         Described d;
         ULog::d_refactor(d);
       },
       LogLevel::Info, "mCount:3\r\nmNote:\r\nmName:Ann\r\n"},
  };
  for (const Case& c : cases) {
    const auto entries = run(c.action);
    // An ASSERT, because entries[0] is read next and would be out of range if nothing had been
    // logged.
    ASSERT_EQ(entries.size(), 1u) << c.line;
    EXPECT_EQ(entries[0].level, c.level) << c.line;
    EXPECT_EQ(entries[0].message, c.line);
  }
  EXPECT_TRUE(run([] { ULog::Log(nullptr); }).empty()) << "a missing array logs nothing";
}

// A named function instead of a lambda, so that there is a known name to look for in the logged
// line.
void callerOfLogMethodInfo() { ULog::logMethodInfo(); }

TEST(ULog, LogMethodInfoNamesItsCaller) {
  const auto entries = run(&callerOfLogMethodInfo);
  ASSERT_EQ(entries.size(), 1u);
  // Just the function name is searched for, as the text around it may differ between compilers.
  EXPECT_NE(entries[0].message.find("callerOfLogMethodInfo"), std::string::npos)
      << entries[0].message;
}

// tryCatch returns true when the action ran to its end. A null action gives false but logs
// nothing, so false alone does not mean that an error was logged.
TEST(UTryCatch, ARaisedErrorIsLoggedAndDoesNotEscape) {
  bool ran = false;
  engine::LogCapture log;
  EXPECT_TRUE(UTryCatch::tryCatch([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(UTryCatch::tryCatch(nullptr));
  EXPECT_EQ(log.entries().size(), 0u);
  EXPECT_FALSE(UTryCatch::tryCatch([] { throw std::out_of_range("index 9"); }));
  // A thrown int does not derive from std::exception, yet it must be caught and logged as well.
  EXPECT_FALSE(UTryCatch::tryCatch([] { throw 42; }));
  ASSERT_EQ(log.count(LogLevel::Error), 2u);
  EXPECT_EQ(log.entries()[0].message, "std::out_of_range: index 9");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::LogTest
