// The player's options: one switch for music and sound, and the voice's own switch. A plain
// preference record (each key holds integer 1 or 0); the menu flips a switch and saves that
// field alone.
#pragma once

#include "library/record/CRecord.h"
#include "toolkit/pref/UPreferencesSuper.h"

namespace Assets::Scripts::AView::Pref {

class PreferencesGameOptions : public UUtility::UPreferencesSuper {
 public:
  // Sound and voice on, saved and flushed.
  void setDefaultValueAndSave() override;

  bool IsSoundOn = true;
  // The voice that reads texts aloud; it also follows IsSoundOn.
  bool IsVoiceOn = true;

  AS_RECORD(PreferencesGameOptions, "Assets.Scripts.AView.Pref.PreferencesGameOptions",
            AS_FIELD(IsSoundOn), AS_FIELD(IsVoiceOn));
};

}  // namespace Assets::Scripts::AView::Pref
