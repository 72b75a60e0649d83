// Reading the options record once at start for the translator and the screen.
#include "game/data/StartOptions.h"

#include "engine/world/World.h"
#include "game/pref/PreferencesGameOptions.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::AView::Data {

// Reads the stored options into a temporary record, so the shared holder of the preferences is not
// created by this step. Full screen is applied first and does not depend on the translator;
// without a translator instance the language choice is skipped.
void applyStartOptions(engine::World& pWorld,
                       std::optional<CUtility::CEnumLanguage> pCommandLineLanguage,
                       const UUtility::ULanguageChoice::EnvReader& pGetEnv) {
  Pref::PreferencesGameOptions stored;
  stored.loadFromPreferences();
  pWorld.screen().setFullScreen(stored.IsFullScreen);
  if (UUtility::S_LanguageScript* translator = UUtility::S_LanguageScript::getInstance())
    translator->loadFromResources(UUtility::ULanguageChoice::decide(
        pCommandLineLanguage, stored.getChosenLanguage(), pGetEnv));
}

}  // namespace Assets::Scripts::AView::Data
