// CListUtil's conversions, sequence check and list subtraction; CGenericT boxes.
#include "library/collections/CListUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "library/collections/CGenericT.h"

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

// Runs the list helpers and the one-value box on small literal inputs. The conversions take
// pointers or a text and are judged by whether the result tests false or dereferences to a
// container. The sequence check runs from a table, and subtraction is checked together with its
// source list, which must come through unchanged. The tests share no state, so their order does
// not matter.
TEST(CListUtil, ConversionsGiveNullForMissingOrEmpty) {
  const CList<std::string> list{"a", "b"};
  EXPECT_THAT(*CListUtil::toArr(&list), ElementsAre("a", "b"));
  const CList<std::string> empty;
  EXPECT_FALSE(CListUtil::toArr(&empty));
  EXPECT_FALSE(CListUtil::toArr(nullptr));
  const std::vector<std::string> arr{"x"};
  EXPECT_THAT(*CListUtil::arrayToCList(&arr), ElementsAre("x"));
  const std::vector<std::string> none;
  EXPECT_FALSE(CListUtil::arrayToCList(&none));
  EXPECT_THAT(*CListUtil::stringToCList("t"), ElementsAre("t"));
  EXPECT_FALSE(CListUtil::stringToCList(""));
  EXPECT_FALSE(CListUtil::stringToCList(std::nullopt));
}

TEST(CListUtil, CheckIsSeqAcceptsOnlyPermutationsOfTheRange) {
  struct Case {
    std::vector<int> list;
    int from, to;
    bool expected;
  };
  // A list passes when it holds every number of from..to once, in whatever order: {3, 1, 2} fits
  // 1..3, while {1, 1, 3} has the right length but lacks 2. The range 1..0 is empty and takes the
  // empty list. INT_MIN..INT_MAX has more numbers than an int can count, and at INT_MAX..INT_MAX
  // an int counter stepped past the end would overflow.
  const Case cases[] = {
      {{3, 1, 2}, 1, 3, true},  {{1, 1, 3}, 1, 3, false},       {{1, 2}, 1, 3, false},
      {{0, 1, 2}, 1, 3, false}, {{-1, 0}, -1, 0, true},         {{5}, 5, 5, true},
      {{}, 1, 0, true},         {{1}, INT_MIN, INT_MAX, false}, {{INT_MAX}, INT_MAX, INT_MAX, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CListUtil::checkIsSeq(&c.list, c.from, c.to), c.expected)
        << testing::PrintToString(c.list) << " " << c.from << ".." << c.to;
  EXPECT_FALSE(CListUtil::checkIsSeq(nullptr, 1, 3));
}

TEST(CListUtil, RemoveListTakesTheFirstEqualElementEachTime) {
  const CList<std::string> origin{"a", "b", "a"};
  EXPECT_THAT(CListUtil::removeList(origin, CList<std::string>{"a"}), ElementsAre("b", "a"));
  // The list holds two "a", so the third "a" and the absent "c" find nothing to remove and are
  // passed over.
  EXPECT_THAT(CListUtil::removeList(origin, CList<std::string>{"a", "a", "a", "c"}),
              ElementsAre("b"));
  EXPECT_THAT(origin, ElementsAre("a", "b", "a"));
}

TEST(CGenericT, HoldsOneValue) {
  CGenericT<int> box;
  EXPECT_EQ(box.getValue(), 0);
  box.setValue(4);
  EXPECT_EQ(box.getValue(), 4);
  EXPECT_EQ(CGenericT<std::string>("s").getValue(), "s");
}
