// CList: the forgiving get and the lookups the game relies on.
#include "library/collections/CList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Assets::Scripts::CUtility;

TEST(CList, GetOutOfRangeWarnsAndGivesTheDefault) {
  CList<int> list;
  list.add(10);
  list.add(20);
  CLogCapture capture;
  EXPECT_EQ(list.get(1), 20);
  // Valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(list.get(2), 0);
  EXPECT_EQ(list.get(-1), 0);
  // ElementsAre fixes both number and order, which also proves that the valid get(1) logged
  // nothing.
  EXPECT_THAT(capture.out(),
              testing::ElementsAre("[Warnning] IndexOutOfBounds CList.get pIndex:2",
                                   "[Warnning] IndexOutOfBounds CList.get pIndex:-1"));
  CList<std::shared_ptr<int>> refs;
  EXPECT_EQ(refs.get(0), nullptr);
}

TEST(CList, ContainsAndCountBehaveLikeTheVector) {
  CList<std::string> list{"a", "b"};
  // For a list, containsKey asks whether the index is in range: two elements accept 0 and 1, and
  // negative indexes are refused.
  EXPECT_TRUE(list.containsKey(0));
  EXPECT_TRUE(list.containsKey(1));
  EXPECT_FALSE(list.containsKey(2));
  EXPECT_FALSE(list.containsKey(-1));
  EXPECT_TRUE(list.containsValue("b"));
  EXPECT_FALSE(list.containsValue("c"));
  EXPECT_EQ(list.getCount(), 2);
  EXPECT_EQ(list.size(), 2u);
  list.clear();
  EXPECT_EQ(list.getCount(), 0);
}
