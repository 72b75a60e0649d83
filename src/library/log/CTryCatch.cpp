// CTryCatch: one error line per raised error, never a crash.
#include "library/log/CTryCatch.h"

#include <exception>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

bool CTryCatch::tryCatch(const DelegateVoid& pAction) {
  if (!pAction) return false;
  try {
    pAction();
    return true;
  } catch (const std::exception& e) {
    CLog::e(e);
  } catch (...) {
    CLog::e("unknown error: an action raised something that is not a std::exception");
  }
  return false;
}

}  // namespace Assets::Scripts::CUtility
