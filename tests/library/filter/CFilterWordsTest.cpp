// The word filter: Chinese entries anywhere, English entries at a word start, masks by
// length, duplicates, missing texts and the single instance's lifetime.
#include "library/filter/CFilterWords.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::CUtility::CFilterWords;

// Each test gets a fresh instance with only the entries it adds.
class CFilterWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFilterWords::dispose();
    filter().clearWordEN();
    filter().clearWordTW();
  }
  void TearDown() override { CFilterWords::dispose(); }
  static CFilterWords& filter() { return CFilterWords::getInstance(); }
};

TEST_F(CFilterWordsTest, EnglishEntriesAreFoundAtTheStartOfAWord) {
  filter().addWordEN("word");
  EXPECT_TRUE(filter().isHasDirtyWord("A Word here"));
  EXPECT_TRUE(filter().isHasDirtyWord("words"));
  EXPECT_TRUE(filter().isHasDirtyWord("word"));
  EXPECT_FALSE(filter().isHasDirtyWord("sword"));
  EXPECT_FALSE(filter().isHasDirtyWord(""));
  EXPECT_FALSE(filter().isHasDirtyWord(std::nullopt));
}

TEST_F(CFilterWordsTest, ChineseEntriesAreFoundAnywhere) {
  filter().addWordTW("混蛋");
  EXPECT_TRUE(filter().isHasDirtyWord("你這個混蛋啊"));
  EXPECT_FALSE(filter().isHasDirtyWord("混 蛋"));
}

TEST_F(CFilterWordsTest, ReplaceMasksEntriesAndReturnsTheLowerCasedPaddedText) {
  filter().addWordTW("屌");
  filter().addWordTW("混蛋");
  filter().addWordTW("王八蛋");
  filter().addWordTW("狗娘養的");
  filter().addWordTW("一二三四五");
  filter().addWordEN("bad");

  EXPECT_EQ(filter().getReplaceFilterWord("Hello World"), " hello world ");
  EXPECT_EQ(filter().getReplaceFilterWord("屌混蛋王八蛋狗娘養的一二三四五"), " **@*@#*@#$*@#$ ");
  EXPECT_EQ(filter().getReplaceFilterWord("混蛋 and 混蛋"), " *@ and *@ ");
  // The blank before an English word goes with it.
  EXPECT_EQ(filter().getReplaceFilterWord("So BAD, badly bad"), " so*@#,*@#ly*@# ");
  EXPECT_EQ(filter().getReplaceFilterWord("ÉCOLE Ωmega"), " école ωmega ");
  EXPECT_EQ(filter().getReplaceFilterWord(std::nullopt), std::nullopt);
}

TEST_F(CFilterWordsTest, AddingSkipsDuplicatesAndEmptyEntries) {
  filter().addWordEN("word");
  filter().addWordEN("word");
  filter().addWordEN("");
  filter().addWordTW("混蛋");
  filter().addWordTW("混蛋");
  filter().addWordTW("");
  EXPECT_EQ(filter().wordsEN(), std::vector<std::string>{" word"});
  EXPECT_EQ(filter().wordsTW(), std::vector<std::string>{"混蛋"});
  // An empty entry would otherwise be found in every text.
  EXPECT_FALSE(filter().isHasDirtyWord("fine text"));
}

TEST_F(CFilterWordsTest, DisposeForgetsTheInstanceAndTheNextOneHasTheDefaults) {
  filter().addWordEN("custom");
  CFilterWords::dispose();
  CFilterWords& fresh = CFilterWords::getInstance();
  EXPECT_FALSE(fresh.isHasDirtyWord("custom"));
  EXPECT_TRUE(fresh.isHasDirtyWord("What the FUCK"));
  EXPECT_TRUE(fresh.isHasDirtyWord("幹你娘"));
  EXPECT_FALSE(fresh.isHasDirtyWord("The elephant and the giraffe play in the grass"));
  EXPECT_FALSE(fresh.isHasDirtyWord("小狗和小貓在草地上玩"));
}

}  // namespace
