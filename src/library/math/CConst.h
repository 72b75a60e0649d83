// Separators the library's text formats share, and the system's line end.
#pragma once

#include <string_view>

namespace Assets::Scripts::CUtility {

class CConst {
 public:
  static constexpr std::string_view Const_SqlSplit = "--<@#%&split&%#@>";
  static constexpr std::string_view Const_ComplexColonSplit = "<@#%&:&%#@>";
  static constexpr std::string_view Const_ComplexSemicolonSplit = "<@#%&;&%#@>";
  static constexpr std::string_view Const_NextLine = "\r\n";
};

}  // namespace Assets::Scripts::CUtility
