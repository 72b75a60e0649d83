// The options record's first-start defaults and the readings of its stored values.
#include "game/pref/PreferencesGameOptions.h"

#include <algorithm>

#include "toolkit/localization/ULanguageChoice.h"

namespace Assets::Scripts::AView::Pref {

// Resets the record by assigning a fresh one, and turns the raw stored fields into values that
// callers can use without checking them.
void PreferencesGameOptions::setDefaultValueAndSave() {
  *this = PreferencesGameOptions();
  saveToPreferences();
}

std::optional<CUtility::CEnumLanguage> PreferencesGameOptions::getChosenLanguage() const {
  return UUtility::ULanguageChoice::fromName(Language);
}

Enum::EnumDifficulty PreferencesGameOptions::getDifficulty() const {
  switch (static_cast<Enum::EnumDifficulty>(Difficulty)) {
    case Enum::EnumDifficulty::Easier:
      return Enum::EnumDifficulty::Easier;
    case Enum::EnumDifficulty::Harder:
      return Enum::EnumDifficulty::Harder;
    // Takes AsDesigned itself and every stored number that matches no case.
    default:
      return Enum::EnumDifficulty::AsDesigned;
  }
}

float PreferencesGameOptions::toGain(int32_t pVolume) {
  // The cast comes before the division, since whole-number division would give 0 below 100: 45
  // gives 0.45, while 150 is clamped to 100 and gives 1.0.
  return static_cast<float>(std::clamp(pVolume, 0, kVolumeFull)) / kVolumeFull;
}

}  // namespace Assets::Scripts::AView::Pref
