// The shared generator: ranges, repeatability by seed, fair shuffles and misuse.
#include "library/math/CRandomUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "library/collections/CList.h"
#include "library/log/CLog.h"
#include "library/math/CEnumDirectionUtil.h"

using namespace Assets::Scripts::CUtility;

// All draws come from one static generator, so each call moves the sequence for the next and a
// test that needs fixed numbers sets the seed first. The upper bound is left out everywhere except
// in getInt_Include. Integer bounds in the wrong order are reported and answered with the first
// one, whereas getFloat accepts its bounds either way round. The direction helper is tested here
// because it also draws at random.
TEST(CRandomUtil, DrawsStayInTheirRanges) {
  CRandomUtil::setSeed(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int a = CRandomUtil::next(5);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 5);
    seen.insert(a);
    const int b = CRandomUtil::getInt(-3, 3);
    ASSERT_GE(b, -3);
    ASSERT_LT(b, 3);
    // This range holds 2^32 values, more than an int can count. Every int is a valid result, so
    // the call only has to complete.
    const int c = CRandomUtil::getInt_Include(INT_MIN, INT_MAX);
    (void)c;
    const int d = CRandomUtil::next();
    ASSERT_GE(d, 0);
    ASSERT_LT(d, INT_MAX);
    const float f = CRandomUtil::getFloat(2.0f, -1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LT(f, 2.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  // An empty range gives its lower bound.
  EXPECT_EQ(CRandomUtil::next(0), 0);
  EXPECT_EQ(CRandomUtil::getInt(1, 1), 1);
  EXPECT_EQ(CRandomUtil::getInt_Include(1, 1), 1);
  EXPECT_EQ(CRandomUtil::getFloat(3, 3), 3);
  // The top of a float range is never returned, even where rounding would reach it.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(CRandomUtil::getFloat(0.0f, 1e-45f), 1e-45f);
}

TEST(CRandomUtil, ASeedRepeatsTheSequence) {
  // The lambda has no state of its own; what it returns depends on the seed and on the draws made
  // before it.
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(CRandomUtil::next(1000));
    return v;
  };
  CRandomUtil::setSeed(42);
  const auto first = draw();
  CRandomUtil::setSeed(42);
  EXPECT_EQ(draw(), first);
  CRandomUtil::setSeed(43);
  EXPECT_NE(draw(), first);
}

TEST(CRandomUtil, ShuffleGivesEveryOrderAboutEquallyOften) {
  CRandomUtil::setSeed(7);
  std::map<std::vector<int>, int> counts;
  constexpr int kRuns = 24'000;
  for (int i = 0; i < kRuns; ++i) {
    // The list starts in the same order each run, so the counts measure one shuffle and not a
    // chain of them.
    CList<int> list{1, 2, 3, 4};
    CRandomUtil::shuffle(&list);
    ++counts[list];
  }
  // Four items have 4! = 24 orders, so each is expected 24000 / 24 = 1000 times. The limits of 800
  // and 1200 lie about six standard deviations away, while a biased shuffle would drift out of
  // them.
  ASSERT_EQ(counts.size(), 24u);
  for (const auto& [order, n] : counts) {
    EXPECT_GT(n, 800) << testing::PrintToString(order);
    EXPECT_LT(n, 1200) << testing::PrintToString(order);
  }
}

TEST(CRandomUtil, ShortOrMissingListsAreLeftAloneAndDrawNothing) {
  CRandomUtil::setSeed(9);
  // This is the first number after seed 9. Getting it again at the end proves that the shuffles in
  // between took nothing from the generator.
  const int expected = CRandomUtil::next(1'000'000);
  CRandomUtil::setSeed(9);
  std::vector<int> one{5};
  CRandomUtil::shuffle(&one);
  CRandomUtil::shuffle(&one, 10);
  CRandomUtil::shuffle(std::span<int>(one));
  CRandomUtil::shuffle(static_cast<std::vector<int>*>(nullptr));
  EXPECT_EQ(one, std::vector<int>{5});
  EXPECT_EQ(CRandomUtil::next(1'000'000), expected);
}

TEST(CRandomUtil, MisuseIsReportedAndAnsweredWithTheLowerBound) {
  CLogCapture capture;
  EXPECT_EQ(CRandomUtil::next(-1), 0);
  EXPECT_EQ(CRandomUtil::next(5, 2), 5);
  EXPECT_EQ(CRandomUtil::getInt_Include(5, 2), 5);
  EXPECT_EQ(capture.err().size(), 3u);
}

TEST(CEnumDirectionUtil, OppositesAndRandomDirections) {
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(CEnumDirection::None), CEnumDirection::None);
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(CEnumDirection::Left), CEnumDirection::Right);
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(CEnumDirection::Up), CEnumDirection::Down);
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(CEnumDirection::Down), CEnumDirection::Up);
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(CEnumDirection::Right), CEnumDirection::Left);
  // A number that is no member has no opposite and falls back to None.
  EXPECT_EQ(CEnumDirectionUtil::getOpposite(static_cast<CEnumDirection>(9)), CEnumDirection::None);
  std::set<CEnumDirection> seen;
  // None must not come up, and 200 draws are plenty to see the other four.
  for (int i = 0; i < 200; ++i) seen.insert(CEnumDirectionUtil::getRandomDirection());
  EXPECT_EQ(seen, (std::set<CEnumDirection>{CEnumDirection::Up, CEnumDirection::Down,
                                            CEnumDirection::Left, CEnumDirection::Right}));
}
