// Guarded execution: runs an action and keeps any error it raises from escaping, writing
// it on the standard error instead. The engine-side twin writes to the engine's log.
#pragma once

#include "library/core/CDelegates.h"

namespace Assets::Scripts::CUtility {

class CTryCatch {
 public:
  // Nothing for an empty action; true when the action ran without raising.
  static bool tryCatch(const DelegateVoid& pAction);
};

}  // namespace Assets::Scripts::CUtility
