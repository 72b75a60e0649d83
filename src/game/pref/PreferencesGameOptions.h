// The player's options: the one switch for music and sound and the voice's own switch (the
// menu's), and what a grown-up sets in the corner: language, three volumes, full screen and
// difficulty. A plain preference record; each change saves its field alone, at once. A store
// written before a field existed reads that field as its default here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/enum/EnumDifficulty.h"
#include "library/core/CEnumLanguage.h"
#include "library/record/CRecord.h"
#include "toolkit/pref/UPreferencesSuper.h"

namespace Assets::Scripts::AView::Pref {

class PreferencesGameOptions : public UUtility::UPreferencesSuper {
 public:
  static constexpr int32_t kVolumeFull = 100;

  // Every option at its default, saved and flushed.
  void setDefaultValueAndSave() override;

  // The language chosen in the corner; none while the environment decides.
  std::optional<CUtility::CEnumLanguage> getChosenLanguage() const;
  // Difficulty as stored; a value outside the enumeration plays as designed.
  Enum::EnumDifficulty getDifficulty() const;
  // A volume field (0-100) as a gain of 0-1, clamped.
  static float toGain(int32_t pVolume);

  bool IsSoundOn = true;
  // The voice that reads texts aloud; it also follows IsSoundOn.
  bool IsVoiceOn = true;
  // "en", "zh_TW", "zh_CN" or "ja" as chosen in the corner; empty: the environment decides.
  std::string Language;
  // Percent of full loudness, under the one sound switch.
  int32_t MusicVolume = kVolumeFull;
  int32_t SoundVolume = kVolumeFull;
  int32_t VoiceVolume = kVolumeFull;
  bool IsFullScreen = false;
  // An EnumDifficulty value.
  int32_t Difficulty = static_cast<int32_t>(Enum::EnumDifficulty::AsDesigned);

  AS_RECORD(PreferencesGameOptions, "Assets.Scripts.AView.Pref.PreferencesGameOptions",
            AS_FIELD(IsSoundOn), AS_FIELD(IsVoiceOn), AS_FIELD(Language), AS_FIELD(MusicVolume),
            AS_FIELD(SoundVolume), AS_FIELD(VoiceVolume), AS_FIELD(IsFullScreen),
            AS_FIELD(Difficulty));
};

}  // namespace Assets::Scripts::AView::Pref
