// The engine log: sinks see every line with its level, from any thread; a sink that logs
// does not deadlock; captures end cleanly.
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(Log, SinksSeeLevelsAndCapturesStopWhenGone) {
  // Made before inner and still there after it, so it sees the three lines of the block and
  // "after": four entries.
  LogCapture outer;
  {
    LogCapture inner;
    Log::info("requestBanner");
    Log::warning("changeSpriteByAnimateTypeFrameIndex_B  aSprite == null");
    Log::error("DB Is not Exist!!!");
    EXPECT_TRUE(inner.contains(LogLevel::Info, "requestBanner"));
    EXPECT_TRUE(inner.contains(LogLevel::Warning, "aSprite == null"));
    EXPECT_TRUE(inner.contains(LogLevel::Error, "DB Is not Exist!!!"));
    EXPECT_FALSE(inner.contains(LogLevel::Error, "requestBanner"));
  }
  Log::info("after");
  EXPECT_EQ(outer.entries().size(), 4u);
  EXPECT_EQ(outer.entries().back().message, "after");
}

TEST(Log, ASinkThatLogsAndOneThatThrowsDoNotStopTheLog) {
  LogCapture capture;
  // This sink answers "first" alone, so its own error line would not set it off again.
  const int logging = Log::addSink([](LogLevel, const std::string& m) {
    if (m == "first") Log::error("from inside a sink");
  });
  const int throwing =
      Log::addSink([](LogLevel, const std::string&) { throw std::runtime_error("sink"); });
  Log::info("first");
  Log::info("second");
  // Sinks stay registered until removed by their id; left in place, these two would also run for
  // the lines of later tests.
  Log::removeSink(logging);
  Log::removeSink(throwing);
  EXPECT_EQ(capture.count(LogLevel::Info), 2u);
  EXPECT_EQ(capture.count(LogLevel::Error), 0u) << "a sink's own line goes to standard error only";
}

TEST(Log, LinesFromManyThreadsAllArrive) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 250; ++i) Log::info("line");
    });
  }
  // Joining first means every Log::info call has returned before the count: 4 threads of 250 lines
  // make 1000.
  for (auto& t : threads) t.join();
  EXPECT_EQ(capture.count(LogLevel::Info), 1000u);
}

}  // namespace
}  // namespace engine
