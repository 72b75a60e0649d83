// CDictionary's forgiving access and CDictionaryUtil's removal and dumps.
#include "library/collections/CDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/collections/CDictionaryUtil.h"
#include "library/log/CLog.h"

using namespace Assets::Scripts::CUtility;
using testing::SizeIs;

TEST(CDictionary, PutReplacesGetDefaultsAndAddRefusesDuplicates) {
  CDictionary<std::string, int> d;
  // A missing key gives the value type's default: 0 here and a null pointer for the shared_ptr
  // dictionary below.
  EXPECT_EQ(d.get("absent"), 0);
  d.put("a", 1);
  d.put("a", 2);
  EXPECT_EQ(d.get("a"), 2);
  CDictionary<int, std::shared_ptr<int>> refs;
  EXPECT_EQ(refs.get(5), nullptr);

  CLogCapture capture;
  EXPECT_TRUE(d.Add("b", 3));
  // Unlike put, Add keeps the value already stored, returns false and logs one error.
  EXPECT_FALSE(d.Add("b", 4));
  EXPECT_EQ(d.get("b"), 3);
  EXPECT_THAT(capture.err(), SizeIs(1));
  // With this switch on, the same duplicate throws. It is set through a static call, so it must be
  // turned off again or later tests would run with it.
  CDebugMode::setIsThrowDevelopNewError(true);
  EXPECT_THROW(d.Add("b", 5), CDevelopError);
  CDebugMode::setIsThrowDevelopNewError(false);
}

TEST(CDictionaryUtil, RemoveByValueRemovesEveryMatch) {
  // Keys 1 and 3 share the value, so stopping at the first match would leave two entries.
  CDictionary<int, std::string> d{{1, "x"}, {2, "y"}, {3, "x"}};
  CDictionaryUtil::removeByValue(d, std::string("x"));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d.get(2), "y");
}

TEST(CDictionaryUtil, DebugDumps) {
  std::string sb;
  CList<int> empty;
  CDictionaryUtil::addDebugInfo(&empty, sb);
  EXPECT_EQ(sb, "Count:0\r\n");
  sb.clear();
  CList<double> list{1.5, -2};
  CDictionaryUtil::addDebugInfo(&list, sb);
  EXPECT_EQ(sb, "Count:2\r\n1.5\r\n-2\r\n");
  // The dump is appended, so text already in the string must survive.
  sb = "head ";
  CDictionary<std::string, bool> d{{"on", true}};
  CDictionaryUtil::addDebugInfo(&d, sb);
  EXPECT_EQ(sb, "head Count:1\r\non:True\r\n");
  // Null collections add nothing. The casts are needed because a bare nullptr does not tell the
  // compiler which collection type is meant.
  CDictionaryUtil::addDebugInfo(static_cast<const CList<int>*>(nullptr), sb);
  CDictionaryUtil::addDebugInfo(static_cast<const CDictionary<int, int>*>(nullptr), sb);
  EXPECT_EQ(sb, "head Count:1\r\non:True\r\n");
}
