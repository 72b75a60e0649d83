// Mml2 key-value texts: the reader's grammar and malformed records, the typed getters, and
// the writer read back.
#include <gtest/gtest.h>

#include <map>

#include "library/log/CLog.h"
#include "library/mml/CMml2HashReader.h"
#include "library/mml/CMml2HashWriter.h"

namespace {

using namespace Assets::Scripts::CUtility;

// A text is cut into records at "<;>" and each record into key and value at "<:>", after which the
// reader serves lookups from its map. The helper copies that map into an ordered one, so that
// tests compare whole results without depending on the reader's own order. The typed getters
// convert the stored text when asked and fall back to a default. The writer produces the same
// form, and its output is fed to the reader again.
std::map<std::string, std::string> read(std::string_view pText) {
  CMml2HashReader reader(pText);
  return {reader.map().begin(), reader.map().end()};
}

TEST(CMml2HashReaderTest, ParsesRecordsByTheGrammar) {
  struct Case {
    const char* text;
    std::map<std::string, std::string> expected;
  };
  // Empty pieces are dropped before key and value are told apart, so in "<:>key<;>" the first
  // piece left is the key, and a record made only of separators gives nothing.
  const Case cases[] = {
      {"", {}},
      {"Play<:>Jouer<;>\r\nQuit<:>Quitter<;>\r\n", {{"Play", "Jouer"}, {"Quit", "Quitter"}}},
      {"a<:>1<;>a<:>2<;>", {{"a", "2"}}},  // the last record of a key wins
      {"a<:><;>", {{"a", ""}}},
      {"<:>key<;>", {{"key", ""}}},
      {"key<;>", {{"key", ""}}},
      {"<:><:><;><;><;>", {}},
      {"a<:>1", {{"a", "1"}}},               // no final "<;>"
      {"a<:>x\r\ny<;>", {{"a", "xy"}}},      // line breaks never separate
      {"a<:>x\ny\rz<;>", {{"a", "xy\rz"}}},  // a lone "\r" stays
      {"a<:\r\n>1<;>", {{"a", "1"}}},        // removed before splitting
      {" a <:> 1 <;>", {{" a ", " 1 "}}},    // nothing is trimmed
      {"Key<:>1<;>key<:>2<;>", {{"Key", "1"}, {"key", "2"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text), c.expected) << c.text;
}

TEST(CMml2HashReaderTest, SkipsARecordWithTwoColonsAndReportsIt) {
  CLogCapture capture;
  // Only the bad record is lost; reading goes on with the next.
  EXPECT_EQ(read("a<:>1<:>2<;>b<:>3<;>"), (std::map<std::string, std::string>{{"b", "3"}}));
  EXPECT_EQ(capture.err(), std::vector<std::string>{"splits.length > 2"});
}

TEST(CMml2HashReaderTest, TypedGettersConvertAndDefault) {
  CMml2HashReader reader(
      "i<:>-12<;>x<:>x<;>b1<:>1<;>b2<:>TRUE<;>b3<:>00001<;>b4<:>01<;>f<:>2.5<;>"
      "d<:>2021-03-04 05:06:07<;>big<:>300<;>");
  CLogCapture capture;
  EXPECT_EQ(reader.getInt("i"), -12);
  EXPECT_EQ(reader.getLong("i"), -12);
  EXPECT_EQ(reader.getShort("i"), -12);
  EXPECT_EQ(reader.getInt("absent"), 0);
  EXPECT_EQ(reader.getDouble("absent"), 0.0);
  EXPECT_TRUE(capture.err().empty());  // an absent key is silent

  // "x" is no number and 300 is above the byte limit of 255, so each gives 0 and one error line.
  EXPECT_EQ(reader.getInt("x"), 0);
  EXPECT_EQ(reader.getByte("big"), 0);
  EXPECT_EQ(capture.err().size(), 2u);

  EXPECT_TRUE(reader.getBool("b1"));
  EXPECT_TRUE(reader.getBool("b2"));
  // Being numerically one is not enough: "00001" counts as true, "01" does not.
  EXPECT_TRUE(reader.getBool("b3"));
  EXPECT_FALSE(reader.getBool("b4"));
  EXPECT_FALSE(reader.getBool("absent"));
  EXPECT_FLOAT_EQ(reader.getFloat("f"), 2.5f);
  EXPECT_EQ(reader.getDate("d"), *CDateTime::create(2021, 3, 4, 5, 6, 7));
  EXPECT_EQ(reader.getDate("x"), CDateTime());
  EXPECT_EQ(reader.getString("x"), "x");
  // getValue tells an absent key from an empty value, which the defaults of the typed getters
  // cannot.
  EXPECT_EQ(reader.getValue("absent"), std::nullopt);
  EXPECT_TRUE(reader.containsKey("i"));
  EXPECT_FALSE(reader.containsKey("I"));
}

TEST(CMml2HashWriterTest, WritesRecordsThatReadBack) {
  CMml2HashWriter writer;
  writer.addKeyValue("Play", "Jouer");
  writer.addKeyValue("Quit", "Quitter");
  // The line break after each record is only for the eye: the reader removes it, so the second key
  // is "Quit" without a break in front.
  EXPECT_EQ(writer.getMml2String(), "Play<:>Jouer<;>\r\nQuit<:>Quitter<;>\r\n");
  EXPECT_EQ(read(writer.getMml2String()),
            (std::map<std::string, std::string>{{"Play", "Jouer"}, {"Quit", "Quitter"}}));

  CMml2HashReader reader(writer.getMml2String());
  reader.loadFromString("other<:>1<;>");  // loading again starts from an empty map
  EXPECT_FALSE(reader.containsKey("Play"));
}

}  // namespace
