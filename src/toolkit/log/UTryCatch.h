// Guarded execution on the engine side: runs an action and keeps any error it raises from
// escaping, writing the error to the engine's log instead (CTryCatch is the engine-free twin).
#pragma once

#include "library/core/CDelegates.h"

namespace Assets::Scripts::UUtility {

class UTryCatch {
 public:
  UTryCatch() = delete;

  // Nothing for an empty action; true when the action ran without raising.
  static bool tryCatch(const CUtility::DelegateVoid& pAction);
};

}  // namespace Assets::Scripts::UUtility
