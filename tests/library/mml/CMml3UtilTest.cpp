// Mml3 lists: the text of a list, reading it back in order (derived elements included),
// empty lists and elements, and headers or elements that do not make a list.
#include "library/mml/CMml3Util.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"
#include "library/mml/MmlTestRecords.h"

namespace mmltest {

namespace {

// The three records differ in number and text, and only the second has its flag set, so a lost,
// repeated or swapped element shows up in the comparison by index below.
TEST(CMml3UtilTest, ListsReadBackInOrder) {
  CRecordList<Sample> list;
  for (int i = 1; i <= 3; ++i) {
    list.add(std::make_shared<Sample>(Sample{i, "s" + std::to_string(i), i == 2, {}}));
  }
  const std::optional<std::string> text = CMml3Util::toMml3(list, false);
  ASSERT_TRUE(text);
  // Searching backwards from position 0 can match only at the start of the text, so a result of 0
  // means that the text begins with this header and first element. What follows is left open here
  // and is covered by the read back.
  EXPECT_EQ(text->rfind(
                "_!MmlType<:>Mml3<;>\r\n_!Class<:>Assets.Scripts.CUtility.CList<mmltest.Sample><;>"
                "\r\n_!Count<:>3<;>\r\n<!>\r\n_!Class<:>mmltest.Sample<;>\r\nmInt<:>1<;>\r\n",
                0),
            0u)
      << *text;

  std::shared_ptr<CRecordList<Sample>> back =
      CMml3Util::getColFromMml3As<CRecordList<Sample>>(*text);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->size(), 3u);
  // Both sides are dereferenced because reading creates new records: the values must match, while
  // the pointers cannot.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(*(*back)[i], *list[i]);
}

TEST(CMml3UtilTest, ListOfABaseReadsBackItsDerivedElements) {
  CRecordList<Pet> pets;
  pets.add(std::make_shared<Pet>());
  auto cat = std::make_shared<Cat>();
  cat->mName = "Tom";
  // Cat constructs with this flag true, so finding false after the read proves that the value came
  // from the text.
  cat->mPurrs = false;
  pets.add(cat);
  const std::string text = *CMml3Util::toMml3(pets, false);
  ASSERT_NE(text.find("_!Class<:>mmltest.Cat<;>"), std::string::npos) << text;

  auto back = CMml3Util::getColFromMml3As<CRecordList<Pet>>(text);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->size(), 2u);
  // Pet is polymorphic, so typeid gives the run-time type. This is an exact check, where a
  // dynamic_cast to Pet would accept a Cat too.
  EXPECT_EQ(typeid(*(*back)[0]), typeid(Pet));
  const auto* backCat = dynamic_cast<const Cat*>((*back)[1].get());
  ASSERT_NE(backCat, nullptr) << "the element keeps its own type";
  EXPECT_EQ(backCat->mName, "Tom");
  EXPECT_FALSE(backCat->mPurrs);
}

TEST(CMml3UtilTest, EmptyListsAndElements) {
  CRecordList<Sample> empty;
  const std::string text = *CMml3Util::toMml3(empty, false);
  EXPECT_EQ(text,
            "_!MmlType<:>Mml3<;>\r\n_!Class<:>Assets.Scripts.CUtility.CList<mmltest.Sample><;>"
            "\r\n_!Count<:>0<;>\r\n<!>\r\n");
  auto back = CMml3Util::getColFromMml3As<CRecordList<Sample>>(text);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->empty());

  // An element whose type is unknown is kept as an empty element, with its error line.
  CLogCapture capture;
  // The header carries neither a format mark nor a count, and the list is still read. The unknown
  // first element leaves a null slot, so the Sample after it stays at index 1.
  auto partial = CMml3Util::getColFromMml3As<CRecordList<Sample>>(
      "_!Class<:>Assets.Scripts.CUtility.CList<mmltest.Sample><;><!>"
      "_!Class<:>mmltest.Nobody<;><!>_!Class<:>mmltest.Sample<;>mInt<:>4<;><!>");
  ASSERT_NE(partial, nullptr);
  ASSERT_EQ(partial->size(), 2u);
  EXPECT_EQ((*partial)[0], nullptr);
  EXPECT_EQ((*partial)[1]->mInt, 4);
  EXPECT_EQ(capture.out().size(), 1u);

  EXPECT_EQ(CMml3Util::toMml3(CRecordObject(), false), std::nullopt);
  Sample notAList;
  EXPECT_EQ(CMml3Util::toMml3(CRecordObject::ref(notAList), false), std::nullopt);
}

TEST(CMml3UtilTest, TextsThatMakeNoListGiveNone) {
  const char* texts[] = {
      "_!Class<:>mmltest.Sample<;><!>",                   // not a list type
      "_!Count<:>1<;><!>_!Class<:>mmltest.Sample<;><!>",  // no header type
      "_!Class<:>Assets.Scripts.CUtility.CList<mmltest.Sample><;><!>"
      "_!Class<:>mmltest.Pet<;><!>",  // an element of another type
  };
  for (const char* text : texts) {
    // A fresh capture for each text keeps the count at one line per failure.
    CLogCapture capture;
    EXPECT_FALSE(CMml3Util::getColFromMml3(text)) << text;
    EXPECT_EQ(capture.out().size(), 1u) << text;
  }
  CLogCapture capture;
  // Separators and line breaks alone also give no list, but without a log line, unlike the texts
  // above.
  EXPECT_FALSE(CMml3Util::getColFromMml3("\r\n<!><!>\n"));
  EXPECT_TRUE(capture.all().empty());
}

}  // namespace

}  // namespace mmltest
