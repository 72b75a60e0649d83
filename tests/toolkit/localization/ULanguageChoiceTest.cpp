// The player's language from a command-line name, the game's own choice or the locale
// variables: territories that pick the Chinese script, codesets and modifiers ignored, the
// variables' order, which source wins, and English whenever nothing fits.
#include "toolkit/localization/ULanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Assets::Scripts::UUtility {
namespace {

using CUtility::CEnumLanguage;

// fromName compares the whole string exactly: upper case, a trailing space, a bare "zh" or a
// locale such as "ja_JP" gives nullopt instead of a nearest match. fromLocale below is the lenient
// counterpart.
TEST(ULanguageChoice, NamesAreExact) {
  EXPECT_EQ(ULanguageChoice::fromName("en"), CEnumLanguage::English);
  EXPECT_EQ(ULanguageChoice::fromName("zh_TW"), CEnumLanguage::ChineseTraditional);
  EXPECT_EQ(ULanguageChoice::fromName("zh_CN"), CEnumLanguage::ChineseSimplified);
  EXPECT_EQ(ULanguageChoice::fromName("ja"), CEnumLanguage::Japanese);
  // The failing name is appended to the message because every pass of the loop checks the same
  // source line.
  for (const char* bad : {"", "EN", "zh", "fr", "ja_JP", "en "}) {
    EXPECT_EQ(ULanguageChoice::fromName(bad), std::nullopt) << bad;
  }
}

TEST(ULanguageChoice, LocalesMapByLanguageAndTerritory) {
  struct Case {
    const char* locale;
    std::optional<CEnumLanguage> expected;
  };
  // Codeset and modifier are dropped first, so "en_GB@euro" is read as en_GB. For Chinese the
  // territory or script then chooses: TW, HK and Hant give Traditional, CN and SG Simplified, and
  // a bare "zh" falls to Simplified. "C" stays without a language even with a codeset. nullopt
  // leaves the fallback to the caller.
  const Case cases[] = {
      {"en_US.UTF-8", CEnumLanguage::English},
      {"en_GB@euro", CEnumLanguage::English},
      {"ja_JP.eucJP", CEnumLanguage::Japanese},
      {"ja", CEnumLanguage::Japanese},
      {"zh_TW.UTF-8", CEnumLanguage::ChineseTraditional},
      {"zh_HK", CEnumLanguage::ChineseTraditional},
      {"zh-Hant", CEnumLanguage::ChineseTraditional},
      {"zh_CN.GB18030", CEnumLanguage::ChineseSimplified},
      {"zh_SG", CEnumLanguage::ChineseSimplified},
      {"zh", CEnumLanguage::ChineseSimplified},
      {"C", std::nullopt},
      {"POSIX", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"fr_FR.UTF-8", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ULanguageChoice::fromLocale(c.locale), c.expected) << c.locale;
  }
}

TEST(ULanguageChoice, TheFirstSetVariableDecidesAndEnglishIsTheFallback) {
  // env is taken by value and lives until fromEnvironment returns, so the c_str() pointers the
  // lookup hands out stay valid for the whole call. A missing variable is reported as nullptr, as
  // std::getenv does.
  auto from = [](std::map<std::string, std::string> env) {
    return ULanguageChoice::fromEnvironment([&env](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  };
  // The order is LC_ALL, LC_MESSAGES, LANG. Each variable names a different language, so the
  // result shows which one was read.
  EXPECT_EQ(from({{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_TW"}, {"LANG", "zh_CN"}}),
            CEnumLanguage::Japanese);
  // An empty LC_ALL counts as unset, so LC_MESSAGES decides.
  EXPECT_EQ(from({{"LC_ALL", ""}, {"LC_MESSAGES", "zh_TW"}, {"LANG", "zh_CN"}}),
            CEnumLanguage::ChineseTraditional);
  EXPECT_EQ(from({{"LANG", "zh_CN.UTF-8"}}), CEnumLanguage::ChineseSimplified);
  // a language without a table does not fall through to a later variable
  EXPECT_EQ(from({{"LC_ALL", "fr_FR"}, {"LANG", "ja_JP"}}), CEnumLanguage::English);
  EXPECT_EQ(from({}), CEnumLanguage::English);
  // A null lookup function is accepted and gives English, the same as an empty environment.
  EXPECT_EQ(ULanguageChoice::fromEnvironment(nullptr), CEnumLanguage::English);
}

TEST(ULanguageChoice, TheCommandLineWinsOverTheGamesChoiceWhichWinsOverTheEnvironment) {
  // Answers for LANG alone, so a Japanese result below can come from nowhere but the environment.
  const auto japaneseLocale = [](const char* name) -> const char* {
    return std::string(name) == "LANG" ? "ja_JP.UTF-8" : nullptr;
  };
  struct Case {
    std::optional<CEnumLanguage> commandLine, chosen;
    CEnumLanguage expected;
  };
  // The command line is looked at first, then the chosen language, then the locale. The second row
  // shows that an explicit English is a real choice: it is not taken for the fallback and does not
  // let the Japanese locale through.
  const Case cases[] = {
      {CEnumLanguage::ChineseSimplified, CEnumLanguage::ChineseTraditional,
       CEnumLanguage::ChineseSimplified},
      {CEnumLanguage::English, std::nullopt, CEnumLanguage::English},
      {std::nullopt, CEnumLanguage::ChineseTraditional, CEnumLanguage::ChineseTraditional},
      {std::nullopt, std::nullopt, CEnumLanguage::Japanese},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ULanguageChoice::decide(c.commandLine, c.chosen, japaneseLocale), c.expected);
  // toName must return exactly what fromName accepts, so a name written out can be read back.
  for (const char* name : {"en", "zh_TW", "zh_CN", "ja"})
    EXPECT_EQ(ULanguageChoice::toName(*ULanguageChoice::fromName(name)), name);
  // None has no name, and fromName("") gives nullopt, so None does not survive a round trip.
  EXPECT_EQ(ULanguageChoice::toName(CEnumLanguage::None), "");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
