// CIntObject: a mutable integer box (a CGenericT), for values handed back through a parameter.
#pragma once

#include "library/collections/CGenericT.h"

namespace Assets::Scripts::CUtility {

class CIntObject : public CGenericT<int> {
 public:
  using CGenericT<int>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility
