// The backends' messages (missing fonts, no sound device, unreadable pictures), passed on to
// the engine's log so that they reach standard error and the sink tests read.
#pragma once

#include <string>

namespace engine {

enum class BackendLogLevel { Info, Warning, Error };

void backendLog(BackendLogLevel level, const std::string& message);

}  // namespace engine
