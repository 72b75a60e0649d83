// CStringUtil: splitting, padding, head/tail and path helpers.
#include "library/text/CStringUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Assets::Scripts::CUtility;
using testing::ElementsAre;

// A blank counts as content, so the text is not trimmed before the check.
TEST(CStringUtil, IsEmptyCoversMissingAndEmpty) {
  EXPECT_TRUE(CStringUtil::isEmpty(std::nullopt));
  EXPECT_TRUE(CStringUtil::isEmpty(""));
  EXPECT_FALSE(CStringUtil::isEmpty(" "));
}

TEST(CStringUtil, SplitOnOneSeparatorDropsEmptyPieces) {
  EXPECT_THAT(CStringUtil::split("a,,b", ","), ElementsAre("a", "b"));
  // The separator matches only as a whole, so the commas stay in the pieces. An empty separator,
  // tried below, splits nothing and gives the text back as one piece.
  EXPECT_THAT(CStringUtil::split(",a<>b<>,", "<>"), ElementsAre(",a", "b", ","));
  EXPECT_THAT(CStringUtil::split("", ","), ElementsAre());
  EXPECT_THAT(CStringUtil::split(",,,", ","), ElementsAre());
  EXPECT_THAT(CStringUtil::split("abc", ""), ElementsAre("abc"));
}

TEST(CStringUtil, SplitOnSeveralSeparatorsPrefersTheEarliestListed) {
  const CList<std::string> seps{"ab", "a", ";"};
  // At the first a, "ab" is listed before "a" and is taken whole, leaving "y" as the next piece.
  // With the order reversed below, "a" wins at the same place and the b stays in "by".
  EXPECT_THAT(*CStringUtil::split("xabyaz;;w", &seps), ElementsAre("x", "y", "z", "w"));
  const CList<std::string> shortFirst{"a", "ab"};
  EXPECT_THAT(*CStringUtil::split("xabyaz", &shortFirst), ElementsAre("x", "by", "z"));
  const CList<std::string> none;
  // No separators, a null list or a missing text give no result at all, while an empty text gives
  // a list without pieces.
  EXPECT_FALSE(CStringUtil::split("a", &none));
  EXPECT_FALSE(CStringUtil::split("a", nullptr));
  EXPECT_FALSE(CStringUtil::split(std::nullopt, &seps));
  EXPECT_TRUE(CStringUtil::split("", &seps)->empty());
}

TEST(CStringUtil, AddZeroFrontPadsToTheLength) {
  EXPECT_EQ(CStringUtil::addZeroFront(7, 3), "007");
  // Zeros go in front of the sign: "-7" already has two characters, so one zero is added.
  EXPECT_EQ(CStringUtil::addZeroFront(-7, 3), "0-7");
  EXPECT_EQ(CStringUtil::addZeroFront(1234, 3), "1234");
  EXPECT_EQ(CStringUtil::addZeroFront("ab", 4), "00ab");
  // Length is counted in characters: these three bytes are one, so a single zero is added, where
  // counting bytes would add none.
  EXPECT_EQ(CStringUtil::addZeroFront("\xe7\x8c\xab", 2), "0\xe7\x8c\xab");  // one character
  EXPECT_EQ(CStringUtil::addZeroFront("ab", -5), "ab");
  EXPECT_EQ(CStringUtil::addZeroFront(std::nullopt, 4), std::nullopt);
}

// The flag picks the last separator when true and the first when false. Without a separator the
// head is the whole text and the tail is empty.
TEST(CStringUtil, HeadAndTailAroundASeparator) {
  EXPECT_EQ(CStringUtil::getHeadString("a.b.c", ".", false), "a");
  EXPECT_EQ(CStringUtil::getHeadString("a.b.c", ".", true), "a.b");
  EXPECT_EQ(CStringUtil::getHeadString("abc", ".", true), "abc");
  EXPECT_EQ(CStringUtil::getTailString("a.b.c", ".", true), "c");
  EXPECT_EQ(CStringUtil::getTailString("a.b.c", ".", false), "b.c");
  EXPECT_EQ(CStringUtil::getTailString("abc", ".", false), "");
  EXPECT_EQ(CStringUtil::getTailString("a::b", "::", false), "b");
}

TEST(CStringUtil, PathHelpersLetABackslashWin) {
  struct Case {
    std::string path, folder, file, withoutExt;
  };
  // In the second case the backslash is the cut even though a slash follows it, so the file name
  // keeps "c/d". Slashes divide only where no backslash occurs.
  const Case cases[] = {
      {"C:\\a\\b.txt", "C:\\a", "b.txt", "C:\\a\\b"},
      {"a/b\\c/d", "a/b", "c/d", "a/b\\c/d"},
      {"gfx/Africa/Antelope.jpg", "gfx/Africa", "Antelope.jpg", "gfx/Africa/Antelope"},
      {"b.txt", "", "b.txt", "b"},
      {"a.b/c", "a.b", "c", "a"},
      {"noext", "", "noext", "noext"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CStringUtil::getFolderPath(c.path), c.folder) << c.path;
    EXPECT_EQ(CStringUtil::getFileName(c.path), c.file) << c.path;
    EXPECT_EQ(CStringUtil::getFileNameWithoutExtName(c.path), c.withoutExt) << c.path;
  }
}
