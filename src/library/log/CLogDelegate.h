// The process-wide log hook: whoever wants to see log texts (a debug overlay, a test)
// subscribes to S_OnEventLog; log() hands each text to every subscriber in order.
#pragma once

#include <string>

#include "library/core/CMulticastDelegate.h"

namespace Assets::Scripts::CUtility {

class CLogDelegate {
 public:
  // Starts without handlers. subscribe() returns the token that unsubscribe() takes.
  static inline CMulticastDelegate<const std::string&> S_OnEventLog;

  // Calls every subscribed handler with pStr; nothing when none is subscribed.
  static void log(const std::string& pStr) { S_OnEventLog.invoke(pStr); }
};

}  // namespace Assets::Scripts::CUtility
