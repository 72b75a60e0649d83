// The stored options that take effect as the program starts, before its first scene: the
// language loaded into the translator (the command line's, else the one chosen in the
// grown-ups' corner, else the environment's) and the full screen.
#pragma once

#include <optional>

#include "library/core/CEnumLanguage.h"
#include "toolkit/localization/ULanguageChoice.h"

namespace engine {
class World;
}

namespace Assets::Scripts::AView::Data {

void applyStartOptions(engine::World& pWorld,
                       std::optional<CUtility::CEnumLanguage> pCommandLineLanguage,
                       const UUtility::ULanguageChoice::EnvReader& pGetEnv);

}  // namespace Assets::Scripts::AView::Data
