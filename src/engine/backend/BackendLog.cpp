// Forwards backend messages to the engine's log.
#include "engine/backend/BackendLog.h"

#include "engine/log/Log.h"

namespace engine {

void backendLog(BackendLogLevel level, const std::string& message) {
  static constexpr LogLevel kLevels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error};
  Log::write(kLevels[static_cast<int>(level)], message);
}

}  // namespace engine
