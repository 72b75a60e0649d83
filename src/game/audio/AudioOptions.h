// The sound options put into effect: the one sound switch, the voice's switch and the three
// volumes, on the living music, effects and voice. Scenes that play sound call it when they
// start (a scene may be the first of the game) and after each change of an option.
#pragma once

#include "game/pref/PreferencesGameOptions.h"

namespace Assets::Scripts::AView {

void applyAudioOptions(const Pref::PreferencesGameOptions& pOptions);

}  // namespace Assets::Scripts::AView
