// Mml4 record trees: a root with a record child and a list child read back (derived list
// elements included), children that are missing, of a derived type or behind an interface,
// and texts without a proper root.
#include "library/mml/CMml4Util.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"
#include "library/mml/MmlTestRecords.h"

namespace mmltest {

namespace {

std::shared_ptr<Home> makeHome() {
  auto home = std::make_shared<Home>();
  home->mOwner = "Ann";
  home->mRooms = 3;
  home->mSample = std::make_shared<Sample>(Sample{9, "child", true, {}});
  home->mPets = std::make_shared<CRecordList<Pet>>();
  for (const char* name : {"Rex", "Tom"}) {
    auto pet = std::make_shared<Pet>();
    pet->mName = name;
    pet->mAge = 2;
    home->mPets->add(pet);
  }
  return home;
}

TEST(CMml4UtilTest, RootWithRecordAndListChildrenReadsBack) {
  std::shared_ptr<Home> home = makeHome();
  CLogCapture capture;
  const std::optional<std::string> text = CMml4Util::toMml4(*home, false);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("_!MmlType<:>Mml4<;>\r\n_!IsRoot<:>true<;>\r\n_!Class<:>mmltest.Home<;>"
                        "\r\nmOwner<:>Ann<;>\r\nmRooms<:>3<;>\r\n",
                        0),
            0u)
      << *text;
  EXPECT_NE(text->find("<!List>\r\n_!IsList<:>true<;>\r\n_!VarName<:>mPets<;>\r\n"),
            std::string::npos);
  // The root's plain block reports each of its child fields once.
  EXPECT_EQ(capture.out().size(), 6u);

  std::shared_ptr<Home> back = CMml4Util::getObjectFromMml4As<Home>(*text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mOwner, "Ann");
  EXPECT_EQ(back->mRooms, 3);
  ASSERT_NE(back->mSample, nullptr);
  EXPECT_EQ(*back->mSample, *home->mSample);
  ASSERT_NE(back->mPets, nullptr);
  ASSERT_EQ(back->mPets->size(), 2u);
  EXPECT_EQ(*(*back->mPets)[1], *(*home->mPets)[1]);
  EXPECT_EQ(back->mMissing, nullptr);
  EXPECT_EQ(back->mNoPets, nullptr);
}

TEST(CMml4UtilTest, DerivedChildInABaseFieldIsWrittenButNotRestored) {
  Home home;
  auto cat = std::make_shared<Cat>();
  cat->mName = "Tom";
  home.mFavourite = cat;
  const std::string text = *CMml4Util::toMml4(home, false);
  EXPECT_NE(text.find("_!Class<:>mmltest.Cat<;>\r\nmName<:>Tom<;>\r\nmAge<:>0<;>\r\nmPurrs<:>1<;>"
                      "\r\n_!VarName<:>mFavourite<;>"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("mToy"), std::string::npos);  // an interface field is never written

  std::shared_ptr<Home> back = CMml4Util::getObjectFromMml4As<Home>(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mFavourite, nullptr);  // keeps its constructed value
}

TEST(CMml4UtilTest, ChildListOfABaseReadsBackItsDerivedElements) {
  std::shared_ptr<Home> home = makeHome();
  auto cat = std::make_shared<Cat>();
  cat->mName = "Kit";
  home->mPets->add(cat);
  CLogCapture capture;
  std::shared_ptr<Home> back = CMml4Util::getObjectFromMml4As<Home>(*CMml4Util::toMml4(*home, false));
  ASSERT_NE(back, nullptr) << "the whole read must not fail";
  EXPECT_EQ(back->mOwner, "Ann");
  ASSERT_NE(back->mPets, nullptr);
  ASSERT_EQ(back->mPets->size(), 3u);
  const auto* backCat = dynamic_cast<const Cat*>((*back->mPets)[2].get());
  ASSERT_NE(backCat, nullptr);
  EXPECT_EQ(backCat->mName, "Kit");
}

TEST(CMml4UtilTest, MissingChildBlocksLeaveTheFieldEmpty) {
  // Written for a root whose mSample was missing: its block carries only the field name.
  std::shared_ptr<Home> back = CMml4Util::getObjectFromMml4As<Home>(
      "_!IsRoot<:>true<;>_!Class<:>mmltest.Home<;>mRooms<:>1<;><!>"
      "_!VarName<:>mSample<;><!>_!Class<:>mmltest.Sample<;>mInt<:>2<;>_!VarName<:>mMissing<;><!>");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mRooms, 1);
  EXPECT_EQ(back->mSample, nullptr);
  ASSERT_NE(back->mMissing, nullptr);
  EXPECT_EQ(back->mMissing->mInt, 2);
}

TEST(CMml4UtilTest, TextsWithoutAProperRootGiveNone) {
  const char* texts[] = {
      "_!Class<:>mmltest.Home<;><!>",  // no root mark
      "_!Class<:>mmltest.Sample<;>_!VarName<:>mSample<;><!>_!IsRoot<:>true<;>"
      "_!Class<:>mmltest.Home<;><!>",  // a child before the root
      "<!List>_!IsList<:>true<;>_!VarName<:>mPets<;>"
      "_!Class<:>Assets.Scripts.CUtility.CList<mmltest.Pet><;><!><!List>",  // a list first
      "_!IsRoot<:>true<;>_!Class<:>mmltest.Home<;><!>_!Class<:>mmltest.Nobody<;>"
      "_!VarName<:>mSample<;><!>",  // a child that cannot be rebuilt
      "_!IsRoot<:>true<;>_!Class<:>mmltest.Home<;><!><!List>_!IsList<:>true<;>"
      "_!VarName<:>mPets<;>_!Class<:>mmltest.Pet<;><!><!List>",  // a list that is no list
      "_!IsRoot<:>true<;>_!Class<:>mmltest.Nobody<;><!>",        // an unknown root type
  };
  for (const char* text : texts) {
    CLogCapture capture;
    EXPECT_FALSE(CMml4Util::getObjectFromMml4(text)) << text;
    EXPECT_FALSE(capture.out().empty()) << text;
  }
  EXPECT_FALSE(CMml4Util::getObjectFromMml4(""));
  EXPECT_EQ(CMml4Util::toMml4(CRecordObject(), false), std::nullopt);
}

TEST(CMml4UtilTest, EconomicModeReachesEveryBlock) {
  std::shared_ptr<Home> home = makeHome();
  home->mSample = std::make_shared<Sample>();
  home->mRooms = 0;
  home->mPets->add(std::make_shared<Pet>());
  CLogCapture capture;
  const std::string text = *CMml4Util::toMml4(*home, true);
  EXPECT_EQ(text.find("mRooms"), std::string::npos);
  EXPECT_EQ(text.find("mInt"), std::string::npos);  // the child at its defaults
  EXPECT_NE(text.find("_!Class<:>mmltest.Pet<;>\r\n<!>"), std::string::npos);  // an element too
  std::shared_ptr<Home> back = CMml4Util::getObjectFromMml4As<Home>(text);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->mSample, nullptr);
  ASSERT_EQ(back->mPets->size(), 3u);
  EXPECT_EQ((*back->mPets)[0]->mAge, 2);
  EXPECT_EQ(*(*back->mPets)[2], Pet());
}

}  // namespace

}  // namespace mmltest
