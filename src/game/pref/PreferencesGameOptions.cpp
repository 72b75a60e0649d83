// The options record's first-start default.
#include "game/pref/PreferencesGameOptions.h"

namespace Assets::Scripts::AView::Pref {

void PreferencesGameOptions::setDefaultValueAndSave() {
  IsSoundOn = true;
  IsVoiceOn = true;
  saveToPreferences();
}

}  // namespace Assets::Scripts::AView::Pref
