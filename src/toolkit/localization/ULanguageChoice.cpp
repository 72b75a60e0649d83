// Language names and locale values mapped to the translator's languages.
#include "toolkit/localization/ULanguageChoice.h"

#include <cctype>

namespace Assets::Scripts::UUtility {

using CUtility::CEnumLanguage;

// Converts between language names, locale values and the translator's languages, and picks the one
// a start uses. decide takes the first source that holds a value and otherwise asks
// fromEnvironment, which passes the first set variable to fromLocale. fromName compares exactly,
// while fromLocale ignores case, codeset and modifier. Nothing is stored between calls, but this
// list, fromName and toName must be changed together.
const char* const ULanguageChoice::kNames = "en, zh_TW, zh_CN, ja";

std::optional<CEnumLanguage> ULanguageChoice::fromName(std::string_view pName) {
  if (pName == "en") return CEnumLanguage::English;
  if (pName == "zh_TW") return CEnumLanguage::ChineseTraditional;
  if (pName == "zh_CN") return CEnumLanguage::ChineseSimplified;
  if (pName == "ja") return CEnumLanguage::Japanese;
  return std::nullopt;
}

std::string ULanguageChoice::toName(CEnumLanguage pLanguage) {
  switch (pLanguage) {
    case CEnumLanguage::English:
      return "en";
    case CEnumLanguage::ChineseTraditional:
      return "zh_TW";
    case CEnumLanguage::ChineseSimplified:
      return "zh_CN";
    case CEnumLanguage::Japanese:
      return "ja";
    default:
      return {};
  }
}

std::optional<CEnumLanguage> ULanguageChoice::fromLocale(std::string_view pLocale) {
  // language[_territory][.codeset][@modifier]
  const std::size_t end = pLocale.find_first_of(".@");
  // Without a "." or "@" end is npos and the whole value stays; "zh_HK.UTF-8" becomes "zh_HK",
  // then "zh" and "HK".
  const std::string_view name = pLocale.substr(0, end);
  const std::size_t sep = name.find_first_of("_-");
  std::string language(name.substr(0, sep));
  std::string territory(sep == std::string_view::npos ? std::string_view() : name.substr(sep + 1));
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (language == "en") return CEnumLanguage::English;
  if (language == "ja") return CEnumLanguage::Japanese;
  if (language == "zh") {
    // Traditional characters in Taiwan, Hong Kong and Macau and for the Hant script;
    // Simplified elsewhere.
    if (territory == "TW" || territory == "HK" || territory == "MO" || territory == "HANT")
      return CEnumLanguage::ChineseTraditional;
    // A bare "zh" ends here too, its territory being empty.
    return CEnumLanguage::ChineseSimplified;
  }
  return std::nullopt;
}

CEnumLanguage ULanguageChoice::fromEnvironment(const EnvReader& pGetEnv) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // Calling an empty std::function would throw, so a missing reader counts as no variable set.
    const char* value = pGetEnv ? pGetEnv(variable) : nullptr;
    if (value == nullptr || *value == '\0') continue;
    // Returns even when the language has no table: LC_ALL "fr_FR" with LANG "ja_JP" gives English,
    // not Japanese.
    return fromLocale(value).value_or(CEnumLanguage::English);
  }
  return CEnumLanguage::English;
}

CEnumLanguage ULanguageChoice::decide(std::optional<CEnumLanguage> pCommandLine,
                                     std::optional<CEnumLanguage> pChosen,
                                     const EnvReader& pGetEnv) {
  if (pCommandLine) return *pCommandLine;
  if (pChosen) return *pChosen;
  return fromEnvironment(pGetEnv);
}

}  // namespace Assets::Scripts::UUtility
