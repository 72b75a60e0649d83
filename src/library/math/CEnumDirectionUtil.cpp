// CEnumDirectionUtil's tables.
#include "library/math/CEnumDirectionUtil.h"

#include "library/math/CEnumUtil.h"
#include "library/math/CRandomUtil.h"

namespace Assets::Scripts::CUtility {

// Maps a direction to its reverse or draws one at random, using CRandomUtil for the number and
// CEnumUtil for the conversion.
CEnumDirection CEnumDirectionUtil::getOpposite(CEnumDirection pCEnumDirection) {
  switch (pCEnumDirection) {
    case CEnumDirection::Up:
      return CEnumDirection::Down;
    case CEnumDirection::Down:
      return CEnumDirection::Up;
    case CEnumDirection::Left:
      return CEnumDirection::Right;
    case CEnumDirection::Right:
      return CEnumDirection::Left;
    default:
      return CEnumDirection::None;
  }
}

CEnumDirection CEnumDirectionUtil::getRandomDirection() {
  // The bounds are the values of Up and Right, so None (0) is never drawn; renumbering the
  // enumeration means changing them.
  return CEnumUtil<CEnumDirection>::toEnum(CRandomUtil::getInt_Include(1, 4));
}

}  // namespace Assets::Scripts::CUtility
