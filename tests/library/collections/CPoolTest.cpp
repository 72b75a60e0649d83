// The pools: reuse order, kinds, misuse reports and sharing between threads.
#include "library/collections/CPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "library/log/CLog.h"

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

namespace {

// Tests the pools through two small subclasses that record what they are asked to make. Pieces go
// in through backToPool and come out through getFromPool, which falls back on getNewObject when
// nothing idle fits, so the recorded count tells reuse from creation. ListUseable shows what is
// idle at that moment. The last test lets four threads share one pool and reads its counters after
// they have joined.
struct Piece {
  // A virtual member makes typeid(*p) give the dynamic kind, which the kind tests compare, and
  // lets an X be deleted through a Piece pointer.
  virtual ~Piece() = default;
  int id = 0;
};
struct X : Piece {};
struct Y : Piece {};
struct Z : Piece {};

class CountingPool : public CPool<Piece> {
 public:
  // A plain int, so the threaded test depends on the pool not running getNewObject in two threads
  // at once.
  int made = 0;
  std::unique_ptr<Piece> getNewObject() override {
    ++made;
    return std::make_unique<Piece>();
  }
};

class KindPool : public CPoolPlus<Piece> {
 public:
  std::vector<std::type_index> made;
  std::unique_ptr<Piece> getNewObject(std::type_index pType) override {
    made.push_back(pType);
    if (pType == typeid(X)) return std::make_unique<X>();
    if (pType == typeid(Y)) return std::make_unique<Y>();
    return std::make_unique<Z>();
  }
};

std::unique_ptr<Piece> piece(int pId) {
  auto p = std::make_unique<Piece>();
  p->id = pId;
  return p;
}

}  // namespace

TEST(CPool, HandsOutTheLongestIdleFirstThenMakesNew) {
  CountingPool pool;
  pool.backToPool(piece(1));
  pool.backToPool(piece(2));
  EXPECT_EQ(pool.getFromPool()->id, 1);
  EXPECT_EQ(pool.getFromPool()->id, 2);
  EXPECT_EQ(pool.made, 0);
  // Both returned pieces are out by now, so this one is new: getNewObject leaves id at 0, while
  // the pieces put in by hand carry 1 and 2.
  EXPECT_EQ(pool.getFromPool()->id, 0);
  EXPECT_EQ(pool.made, 1);
  pool.backToPool(piece(3));
  pool.clear();
  EXPECT_TRUE(pool.ListUseable().empty());
}

TEST(CPool, AMissingObjectIsReportedAndNotKept) {
  CountingPool pool;
  CLogCapture capture;
  pool.backToPool(nullptr);
  EXPECT_TRUE(pool.ListUseable().empty());
  EXPECT_THAT(capture.err(), ElementsAre("object cannot be null."));
}

TEST(CPoolPlus, PicksTheFirstIdleObjectOfTheExactKind) {
  KindPool pool;
  pool.backToPool(std::make_unique<X>());
  pool.backToPool(std::make_unique<Y>());
  pool.backToPool(std::make_unique<X>());
  // Y sits between two X, so a pool that simply took the longest idle object would hand out an X
  // here.
  auto y = pool.getFromPool(typeid(Y));
  EXPECT_EQ(std::type_index(typeid(*y)), std::type_index(typeid(Y)));
  ASSERT_EQ(pool.ListUseable().size(), 2u);
  for (const auto& p : pool.ListUseable()) EXPECT_EQ(std::type_index(typeid(*p)), typeid(X));
  EXPECT_TRUE(pool.made.empty());
  auto z = pool.getFromPool(typeid(Z));
  EXPECT_THAT(pool.made, ElementsAre(std::type_index(typeid(Z))));
  // Makes an X although two are idle: made grows from 1 to 2 and the idle list stays at 2.
  pool.getNewObject_NoPool(typeid(X));
  EXPECT_EQ(pool.made.size(), 2u);
  EXPECT_EQ(pool.ListUseable().size(), 2u);
}

TEST(CPool, SharedBetweenThreadsLosesNothing) {
  CountingPool pool;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // The inner call runs first, so a thread holds at most one piece at a time and no more than
      // four are ever out together.
      for (int i = 0; i < 1000; ++i) pool.backToPool(pool.getFromPool());
    });
  for (auto& t : threads) t.join();
  // Never more objects made than threads that could miss at once, all of them idle now.
  EXPECT_LE(pool.made, 4);
  EXPECT_EQ(static_cast<int>(pool.ListUseable().size()), pool.made);
}
