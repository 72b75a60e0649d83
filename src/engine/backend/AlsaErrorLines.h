// The sound library's own error lines ("ALSA lib ..."), which it prints on standard error
// while SDL looks for a sound device, go to the engine's log at info level instead: on a
// machine without sound the terminal shows the one warning that the game plays silently.
#pragma once

namespace engine {

// Installs the handler; safe to call more than once.
void routeAlsaErrorsToLog();

}  // namespace engine
