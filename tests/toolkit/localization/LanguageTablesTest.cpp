// The game's four language tables: each translates the same keys, English as written, and
// they cover the texts the game's scenes and toasts show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "library/mml/CMml2HashReader.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/S_VoiceScript.h"

namespace Assets::Scripts::UUtility {
namespace {

using CUtility::CEnumLanguage;
using CUtility::CMml2HashReader;

// Reads a table straight from the source tree, without the resource loader. Binary mode keeps the
// bytes and line ends as stored. A file that cannot be opened gives an empty text and no error
// here, so it shows up only in the tests' checks of the contents.
CMml2HashReader table(CEnumLanguage pLanguage) {
  const std::string file = std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets/" +
                           S_LanguageScript::getResourcePath(pLanguage) + ".mml2";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return CMml2HashReader(text.str());
}

// A sorted set of keys without their values, so that two tables can be compared whatever their
// order and translations.
std::set<std::string> keys(const CMml2HashReader& pTable) {
  std::set<std::string> out;
  for (const auto& [key, value] : pTable.map()) out.insert(key);
  return out;
}

TEST(LanguageTables, EveryTableTranslatesTheSameKeysAndEnglishIsAsWritten) {
  const CMml2HashReader english = table(CEnumLanguage::English);
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(english.map().empty());
  // The texts a grown-up reads are keyed by a name (GrownUps_...), all others by their English.
  for (const auto& [key, value] : english.map()) {
    // A spoken key is its own English text, so the value must repeat it. Any other key is only a
    // name, and a value equal to it would put that name on the screen.
    if (S_VoiceScript::isSpoken(key))
      EXPECT_EQ(value, key);
    else
      EXPECT_FALSE(value.empty() || value == key) << key << " has no English text";
  }
  for (CEnumLanguage language : {CEnumLanguage::ChineseTraditional,
                                 CEnumLanguage::ChineseSimplified, CEnumLanguage::Japanese}) {
    const CMml2HashReader other = table(language);
    // Equality works both ways: a key missing from this language fails, and so does one that
    // English lacks.
    EXPECT_EQ(keys(other), keys(english)) << S_LanguageScript::getResourcePath(language);
    for (const auto& [key, value] : other.map()) {
      EXPECT_FALSE(value.empty()) << key;
      // Very short keys, such as a two-letter "OK", may rightly read the same in every language.
      // From four bytes up, an unchanged value counts as a forgotten translation.
      if (key.size() > 3) {
        EXPECT_NE(value, key) << key << " is left in English";
      }
    }
  }
}

TEST(LanguageTables, CoverTheTextsThePlayerSees) {
  const CMml2HashReader english = table(CEnumLanguage::English);
  // Keys are matched exactly, so a leading space, as in " Try to complete [Asia] first.", belongs
  // to the key. When a text changes in the game, it must change here and in all the tables.
  // Looking in the English table is enough, because the test above holds the others to the same
  // keys.
  const char* shown[] = {
      "Excellent", "This is the last puzzle!", "This is the first puzzle!",
      "You should clear this level first!", "Asia is unlock.", "Australia is unlock.",
      "Europe is unlock.", "America is unlock.", "Congratulations! You complete the Australia.",
      "Congratulations! You complete the Europe.",
      "Congratulations, you clear all level, and unlock [Ending] button on Menu.",
      "Error: DB is not Exist!!!", "Error: DB is empty!!!",
      "Sorry, this set of puzzles cannot be opened.", "Sorry, this picture is missing.",
      "Your progress could not be saved just now. The game will try again after the next puzzle.",
      // the lock toasts and the ending, line by line
      "This is lock!", " complete [Global Cute] first.", " Try to complete [Africa] first.",
      " Try to complete [America] first.", " Try to complete [Asia] first.",
      " Try to complete other first.", "Thank you for playing this game.",
      "Generation to generation, the circle of life, never end...",
      // the categories
      "Cute", "Africa", "America", "Asia", "Australia", "Europe"};
  for (const char* text : shown) EXPECT_TRUE(english.containsKey(text)) << text;
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
