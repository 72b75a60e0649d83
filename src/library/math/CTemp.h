// Process-wide scratch boxes, created when first used. Main thread only.
#pragma once

#include "library/math/CBoolObject.h"
#include "library/math/CIntObject.h"

namespace Assets::Scripts::CUtility {

class CTemp {
 public:
  static inline CIntObject S_CIntObject;
  static inline CBoolObject S_CBoolObject;
};

}  // namespace Assets::Scripts::CUtility
