// Taking one of the player's own levels out of a set with the set's progress kept in step:
// the later levels move down one, so when the level taken out was cleared, the set's cleared
// count drops by one and the level moving into its place is still the next to play.
#pragma once

#include <cstdint>
#include <string>

#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView {

class PackCatalogue;

namespace Pref {
class PreferencesUser;
}

// Takes level pLevelNo out of pCategory through pCatalogue and lowers pProgress with it
// (the grown-ups' photo list and `pack remove`). False with pError set when nothing was
// taken out; the progress is then as it was.
bool removeOwnLevel(const PackCatalogue& pCatalogue, Pref::PreferencesUser& pProgress,
                    Enum::EnumCategory pCategory, int32_t pLevelNo, std::string& pError);

}  // namespace Assets::Scripts::AView
