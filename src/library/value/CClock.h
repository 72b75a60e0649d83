// The process's source of "now" in local time. Everything in the library that reads the
// current time (today's date of a time-only text, dated log folders and stamps) asks CClock,
// so a test can set a fixed or stepping clock and reach "the next day" without waiting.
#pragma once

#include <functional>

#include "library/value/CDateTime.h"

namespace Assets::Scripts::CUtility {

class CClock {
 public:
  using NowFunction = std::function<CDateTime()>;

  // The current local time: the installed function, else the system clock.
  static CDateTime now();
  static CDateTime today() { return now().date(); }
  // Installs pNow (an empty function restores the system clock).
  static void setNow(NowFunction pNow);
  static void reset() { setNow(nullptr); }
};

// Test helper: holds the clock at a settable time for its lifetime, then restores the
// system clock.
class CFixedClock {
 public:
  explicit CFixedClock(CDateTime pNow);
  ~CFixedClock();
  CFixedClock(const CFixedClock&) = delete;
  CFixedClock& operator=(const CFixedClock&) = delete;

  void set(CDateTime pNow) { mNow = pNow; }
  void advance(CTimeSpan pSpan) { mNow = mNow + pSpan; }
  CDateTime get() const { return mNow; }

 private:
  CDateTime mNow;
};

}  // namespace Assets::Scripts::CUtility
