// The settable process clock behind CClock::now().
#include "library/value/CClock.h"

#include <mutex>

namespace Assets::Scripts::CUtility {

namespace {

// Keeps one process-wide time source behind a mutex; both are function-local statics, so they
// exist before their first use.
std::mutex& clockMutex() {
  static std::mutex m;
  return m;
}

CClock::NowFunction& clockFunction() {
  static CClock::NowFunction f;
  return f;
}

}  // namespace

CDateTime CClock::now() {
  NowFunction f;
  {
    std::lock_guard lock(clockMutex());
    // Copied so that the call runs outside the lock; a function that itself calls setNow would
    // otherwise lock the mutex twice.
    f = clockFunction();
  }
  return f ? f() : CDateTime::now();
}

void CClock::setNow(NowFunction pNow) {
  std::lock_guard lock(clockMutex());
  clockFunction() = std::move(pNow);
}

CFixedClock::CFixedClock(CDateTime pNow) : mNow(pNow) {
  CClock::setNow([this] { return mNow; });
}

CFixedClock::~CFixedClock() { CClock::reset(); }

}  // namespace Assets::Scripts::CUtility
