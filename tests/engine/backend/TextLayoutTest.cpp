// Line breaking and face choice with the real faces: wraps at words and between CJK
// characters where the Unicode rules allow, keeps spaced phrases whole, cuts over-long words,
// keeps explicit breaks, survives malformed UTF-8.
#include "engine/backend/FontSet.h"
#include "engine/backend/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// FontSet splits text into runs by face and layoutText breaks it into lines; both are checked here
// with the font files under assets. The suite shares one FontSet, created before the first test
// and deleted after the last. Wrap widths are measured from sample text at the same size, so the
// expected lines do not depend on exact glyph widths.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts = new FontSet(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }
  static std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) out.push_back(l.utf8);
    return out;
  }
  static FontSet* fonts;
};
FontSet* TextLayoutTest::fonts = nullptr;

TEST_F(TextLayoutTest, BothFacesAreFound) {
  // The wrapping and run tests need both faces, so a missing file is reported here by itself.
  ASSERT_FALSE(fonts->file(FontSet::kLatin).empty());
  ASSERT_FALSE(fonts->file(FontSet::kCjk).empty());
}

TEST_F(TextLayoutTest, RunsFollowTheFaceThatHasTheGlyphs) {
  const std::vector<TextRun> runs = fonts->runs("Hi 小貓 cat", 20);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].face, FontSet::kLatin);
  EXPECT_EQ(runs[0].utf8, "Hi ");
  EXPECT_EQ(runs[1].face, FontSet::kCjk);
  EXPECT_EQ(runs[1].utf8, "小貓");
  EXPECT_EQ(runs[2].face, FontSet::kLatin);
  // The space after the CJK part opens the next Latin run. No character is lost, and the runs
  // joined together give the text back.
  EXPECT_EQ(runs[2].utf8, " cat");
}

TEST_F(TextLayoutTest, BreaksLines) {
  const int size = 20;
  const int word = fonts->measure("giraffe", size);
  const int twoWords = fonts->measure("giraffe zebra", size);
  const int cjk3 = fonts->measure("大象長", size);
  const int kana3 = fonts->measure("ちょっ", size);
  const int phrases = fonts->measure("先に ほかの レ", size);
  // Widths that fit three characters show the rules at work. In 大象長。鹿 the stop may not start a
  // line, so 長 moves down with it. In 大象「長頸鹿」 the bracket would fit on the first line but may not
  // end it.
  struct Case {
    const char* name;
    // In the last case the literal is split after \x01 because c is a hex digit and would be read
    // as part of the escape.
    std::string text;
    // Zero means no limit, so only explicit breaks end a line.
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"no wrap without a width", "giraffe zebra lion", 0, {"giraffe zebra lion"}},
      {"wraps between words", "giraffe zebra lion", twoWords, {"giraffe zebra", "lion"}},
      {"drops the spaces at a wrap", "giraffe   zebra", word + 2, {"giraffe", "zebra"}},
      {"keeps explicit breaks", "a\nb\r\n\nc", 0, {"a", "b", "", "c"}},
      {"cuts a word wider than the box", "giraffegiraffe", word, {"giraffe", "giraffe"}},
      {"wraps between CJK characters", "大象長頸鹿河馬", cjk3, {"大象長", "頸鹿河", "馬"}},
      {"keeps closing punctuation with its character", "大象長。鹿", cjk3, {"大象", "長。鹿"}},
      {"never breaks before a small kana or a long vowel mark", "ちょっとケーキ", kana3,
       {"ちょっ", "とケー", "キ"}},
      {"keeps a spaced phrase whole rather than filling the line", "先に ほかの レベル", phrases,
       {"先に ほかの", "レベル"}},
      {"keeps opening punctuation with what it opens", "大象「長頸鹿」", cjk3,
       {"大象", "「長頸", "鹿」"}},
      {"empty text is one empty line", "", 100, {""}},
      {"tabs are spaces, other control characters go",
       "a\tb\x01"
       "c\x1b",
       0,
       {"a bc"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts(layoutText(*fonts, c.text, size, c.width)), c.lines) << c.name;
  }
}

TEST_F(TextLayoutTest, LineWidthsAreMeasured) {
  const auto lines = layoutText(*fonts, "lion\nhippopotamus", 20, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines[0].width, 0);
  EXPECT_GT(lines[1].width, lines[0].width);
}

TEST_F(TextLayoutTest, MalformedUtf8BecomesReplacementCharacters) {
  const std::string bad = "ok\xC3\x28\xE6\x97\xFF";  // broken 2-byte, truncated 3-byte, stray byte
  const auto lines = layoutText(*fonts, bad, 20, 50);
  std::string all;
  for (const auto& l : lines) all += l.utf8;
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(all.rfind("ok", 0), 0u);
  // These three bytes are U+FFFD, the replacement character, in UTF-8.
  EXPECT_NE(all.find("\xEF\xBF\xBD"), std::string::npos);
  std::size_t pos = 0;
  for (const TextRun& run : fonts->runs(bad, 20)) {
    for (pos = 0; pos < run.utf8.size();) {
      const std::size_t before = pos;
      decodeUtf8(run.utf8, pos);
      // decodeUtf8 must move pos forward even on bad bytes, or loops like this one would never
      // end.
      ASSERT_GT(pos, before);
    }
  }
}

}  // namespace
}  // namespace engine
