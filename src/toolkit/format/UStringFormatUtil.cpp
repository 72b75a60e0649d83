// The position text through the library's fixed-decimals number form.
#include "toolkit/format/UStringFormatUtil.h"

#include "library/convert/CNumberText.h"

namespace Assets::Scripts::UUtility {

std::string UStringFormatUtil::getLocationString(const engine::Vec3& pVector3) {
  using CUtility::CNumberText;
  return "(" + CNumberText::formatFixed(pVector3.x, 2) + "," +
         CNumberText::formatFixed(pVector3.y, 2) + ")";
}

}  // namespace Assets::Scripts::UUtility
