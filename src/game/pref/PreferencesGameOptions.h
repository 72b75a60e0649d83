// The player's options: one switch, music and sound on or off. A plain preference record
// (its one key holds integer 1 or 0); the menu flips it and saves that field alone.
#pragma once

#include "library/record/CRecord.h"
#include "toolkit/pref/UPreferencesSuper.h"

namespace Assets::Scripts::AView::Pref {

class PreferencesGameOptions : public UUtility::UPreferencesSuper {
 public:
  // Sound on, saved and flushed.
  void setDefaultValueAndSave() override;

  bool IsSoundOn = true;

  AS_RECORD(PreferencesGameOptions, "Assets.Scripts.AView.Pref.PreferencesGameOptions",
            AS_FIELD(IsSoundOn));
};

}  // namespace Assets::Scripts::AView::Pref
