// Parsing the copy number out of an object name.
#include "toolkit/lookup/UGameObjectUtil.h"

#include <string>

#include "library/convert/CConvert.h"

namespace Assets::Scripts::UUtility {

// Cuts out the text between the outer parentheses and converts it: in "Thumb (12)" open is 6 and
// close is 9, so two characters from position 7 give "12".
std::int32_t UGameObjectUtil::getIndexParseName(std::string_view pGameObject_Name) {
  if (pGameObject_Name.empty()) return -1;
  const std::size_t open = pGameObject_Name.find('(');
  const std::size_t close = pGameObject_Name.rfind(')');
  std::string inner;
  // Without close > open, a name such as ")(" would make the unsigned length wrap around.
  if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
    inner = std::string(pGameObject_Name.substr(open + 1, close - open - 1));
  }
  return CUtility::CConvert::toInt(CUtility::CValue(inner));
}

}  // namespace Assets::Scripts::UUtility
