// The default word lists of CFilterWords: data only, kept apart from the filter's logic so
// that the lists can be reviewed and changed on their own (docs/formats.md gives their scope).
#pragma once

#include <span>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CFilterWordsDefaults {
 public:
  CFilterWordsDefaults() = delete;

  // Lower-case English words and short phrases, without the leading blank the filter adds.
  static std::span<const std::string_view> english();
  // Traditional-Chinese words.
  static std::span<const std::string_view> traditionalChinese();
};

}  // namespace Assets::Scripts::CUtility
