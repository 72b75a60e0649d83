// The delayed action: one wait on the scaled clock, then the action.
#include "toolkit/lookup/UCoroutineUtil.h"

namespace Assets::Scripts::UUtility {

engine::Coroutine UCoroutineUtil::delayRun(float pDelaySeconds, std::function<void()> pAction) {
  co_await engine::WaitForSeconds{pDelaySeconds};
  if (pAction) pAction();
}

}  // namespace Assets::Scripts::UUtility
