// The log hook: order of handlers, unsubscribing one, and concurrent changes.
#include "library/log/CLogDelegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

// A text given to CLogDelegate::log goes to each handler subscribed on S_OnEventLog, and the token
// from subscribe is what takes a handler off again. That hook is static, so the first test must
// remove both handlers before its local vector, which they hold by reference, goes away. The other
// tests use an event of their own and let subscribing, unsubscribing and invoking overlap, across
// threads and inside a handler.
TEST(CLogDelegate, CallsHandlersInSubscriptionOrderUntilUnsubscribed) {
  CLogDelegate::log("nobody listens");  // no handler: nothing happens
  std::vector<std::string> seen;
  const auto a =
      CLogDelegate::S_OnEventLog.subscribe([&](const std::string& s) { seen.push_back("a:" + s); });
  const auto b =
      CLogDelegate::S_OnEventLog.subscribe([&](const std::string& s) { seen.push_back("b:" + s); });
  CLogDelegate::log("1");
  EXPECT_TRUE(CLogDelegate::S_OnEventLog.unsubscribe(a));
  EXPECT_FALSE(CLogDelegate::S_OnEventLog.unsubscribe(a));
  CLogDelegate::log("2");
  EXPECT_TRUE(CLogDelegate::S_OnEventLog.unsubscribe(b));
  CLogDelegate::log("3");
  EXPECT_THAT(seen, ElementsAre("a:1", "b:1", "b:2"));
}

TEST(CMulticastDelegate, ConcurrentSubscribersAreNeverLost) {
  CMulticastDelegate<int> event;
  std::atomic<int> sum{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        const auto keep = event.subscribe([&](int v) { sum += v; });
        const auto drop = event.subscribe([](int) {});
        // Invoking with 0 runs handlers of other threads without changing the sum, so the last
        // invoke(1) alone gives 4 * 200 = 800.
        event.invoke(0);
        ASSERT_TRUE(event.unsubscribe(drop));
        (void)keep;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(event.count(), 800u);
  event.invoke(1);
  EXPECT_EQ(sum.load(), 800);
}

TEST(CMulticastDelegate, AHandlerMayUnsubscribeItselfWhileCalled) {
  CMulticastDelegate<> event;
  int calls = 0;
  // Declared before the handler, which reads it by reference only once invoked.
  CMulticastDelegate<>::Token self = 0;
  self = event.subscribe([&] {
    ++calls;
    event.unsubscribe(self);
  });
  event.invoke();
  event.invoke();
  EXPECT_EQ(calls, 1);
}
