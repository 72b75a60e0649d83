// CStringObject: :string:a mutable text box (a CGenericT), for values handed back through a
// parameter.
#pragma once

#include "library/collections/CGenericT.h"

namespace Assets::Scripts::CUtility {

class CStringObject : public CGenericT<std> {
 public:
  using CGenericT<std>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility
