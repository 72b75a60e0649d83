// UTryCatch: one error line on the engine's log per raised error, never a crash.
#include "toolkit/log/UTryCatch.h"

#include <exception>

#include "engine/log/Log.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

bool UTryCatch::tryCatch(const CUtility::DelegateVoid& pAction) {
  if (!pAction) return false;
  try {
    pAction();
    return true;
  } catch (const std::exception& e) {
    ULog::e(e);
  } catch (...) {
    engine::Log::error("unknown error: an action raised something that is not a std::exception");
  }
  return false;
}

}  // namespace Assets::Scripts::UUtility
