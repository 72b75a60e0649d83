// Which of the translator's languages the player gets: a name given on the command line
// ("en", "zh_TW", "zh_CN", "ja"), the one chosen in the game, or the system's locale
// variables, English when none fits.
// S_LanguageScript then loads the chosen table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library/core/CEnumLanguage.h"

namespace Assets::Scripts::UUtility {

class ULanguageChoice {
 public:
  // Reads one environment variable; null or empty when it is not set.
  using EnvReader = std::function<const char*(const char*)>;

  // "en", "zh_TW", "zh_CN" or "ja" exactly; none for anything else.
  static std::optional<CUtility::CEnumLanguage> fromName(std::string_view pName);
  // The name fromName takes for one of the four languages; empty for any other value.
  static std::string toName(CUtility::CEnumLanguage pLanguage);
  // A locale value such as "zh_TW.UTF-8", "ja_JP", "zh_HK" or "en_GB@euro"; none when its
  // language has no table ("C", "POSIX", "fr_FR", empty).
  static std::optional<CUtility::CEnumLanguage> fromLocale(std::string_view pLocale);
  // The first set one of LC_ALL, LC_MESSAGES and LANG decides, as in C's own lookup; English
  // when it names a language without a table or none is set.
  static CUtility::CEnumLanguage fromEnvironment(const EnvReader& pGetEnv);
  // The language a start plays in: the command line's, else the one chosen in the game (the
  // grown-ups' corner), else the environment's.
  static CUtility::CEnumLanguage decide(std::optional<CUtility::CEnumLanguage> pCommandLine,
                                        std::optional<CUtility::CEnumLanguage> pChosen,
                                        const EnvReader& pGetEnv);
  // The names fromName accepts, for messages.
  static const char* const kNames;
};

}  // namespace Assets::Scripts::UUtility
