// Forwards backend messages to the engine's log.
#include "engine/backend/BackendLog.h"

#include <cstdio>

namespace engine {

void backendLog(BackendLogLevel level, const std::string& message) {
  static constexpr const char* kPrefix[] = {"info", "warning", "error"};
  std::fprintf(stderr, "animal-swap: %s: %s\n", kPrefix[static_cast<int>(level)], message.c_str());
}

}  // namespace engine
