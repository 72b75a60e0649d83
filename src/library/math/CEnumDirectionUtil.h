// Opposite and random directions.
#pragma once

#include "library/math/CEnumDirection.h"

namespace Assets::Scripts::CUtility {

class CEnumDirectionUtil {
 public:
  // Up <-> Down, Left <-> Right; None and any other value give None.
  static CEnumDirection getOpposite(CEnumDirection pCEnumDirection);
  // Up, Down, Left or Right, each equally likely (from the shared generator).
  static CEnumDirection getRandomDirection();
};

}  // namespace Assets::Scripts::CUtility
