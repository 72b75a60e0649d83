// The separator texts of the Mml text formats: key-value records (Mml2), blocks (Mml3,
// Mml4), list blocks (Mml4), and the escaped forms a separator takes inside a text value.
#pragma once

#include <string_view>

namespace Assets::Scripts::CUtility {

struct ConstMml {
  static constexpr std::string_view Colon = "<:>";
  static constexpr std::string_view Semicolon = "<;>";
  static constexpr std::string_view Exclamation = "<!>";
  static constexpr std::string_view ListSplit = "<!List>";
  // (The leading underscore of the stored names is dropped: "_R..." is reserved in C++.)
  static constexpr std::string_view Replace_Colon = "<:$%&>";
  static constexpr std::string_view Replace_Semicolon = "<;$%&>";
  static constexpr std::string_view Replace_Exclamation = "<!$%&>";
  static constexpr std::string_view Replace_ListSplit = "<!List$%&>";
};

}  // namespace Assets::Scripts::CUtility
