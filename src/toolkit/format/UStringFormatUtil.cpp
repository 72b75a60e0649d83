// The position text through the library's fixed-decimals number form.
#include "toolkit/format/UStringFormatUtil.h"

#include "library/convert/CNumberText.h"

namespace Assets::Scripts::UUtility {

std::string UStringFormatUtil::getLocationString(const engine::Vec3& pVector3) {
  using CUtility::CNumberText;
  // Appended piece by piece: "(" + text trips GCC 12's -Wrestrict at -O3.
  std::string text = "(";
  text += CNumberText::formatFixed(pVector3.x, 2);
  text += ',';
  text += CNumberText::formatFixed(pVector3.y, 2);
  text += ')';
  return text;
}

}  // namespace Assets::Scripts::UUtility
