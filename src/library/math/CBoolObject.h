// CBoolObject: a mutable boolean box (a CGenericT), for values handed back through a parameter.
#pragma once

#include "library/collections/CGenericT.h"

namespace Assets::Scripts::CUtility {

class CBoolObject : public CGenericT<bool> {
 public:
  using CGenericT<bool>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility
