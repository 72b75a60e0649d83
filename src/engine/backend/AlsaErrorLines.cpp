// The handler formats each ALSA message and hands it to the engine's log. A browser plays
// through Web Audio and has no ALSA: there the call does nothing.
#include "engine/backend/AlsaErrorLines.h"

#ifdef __EMSCRIPTEN__
namespace engine {
void routeAlsaErrorsToLog() {}
}  // namespace engine
#else

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/backend/BackendLog.h"

namespace engine {
namespace {

void logAlsaError(const char* file, int line, const char* function, int err, const char* format,
                  ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string message =
      std::string("ALSA lib ") + file + ":" + std::to_string(line) + ":(" + function + ") " + text;
  if (err != 0) message += std::string(": ") + snd_strerror(err);
  backendLog(BackendLogLevel::Info, message);
}

}  // namespace

void routeAlsaErrorsToLog() { snd_lib_error_set_handler(&logAlsaError); }

}  // namespace engine

#endif  // __EMSCRIPTEN__
