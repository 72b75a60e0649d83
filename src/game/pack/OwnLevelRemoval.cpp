// The order of a removal's two writes: the progress store and the catalogue are two files,
// so they cannot change in one transaction.
#include "game/pack/OwnLevelRemoval.h"

#include "game/pack/PackCatalogue.h"
#include "game/pref/PreferencesUser.h"

namespace Assets::Scripts::AView {

// The progress is lowered first, once the catalogue's rows are changed but not committed. A
// kill between the two writes leaves the photo in its set with one level fewer cleared: the
// child plays again a photo already solved, and the grown-up still sees the photo listed and
// can take it out again. The other order would leave a photo the child never played counted
// as cleared, and nothing afterwards could tell that it is wrong.
bool removeOwnLevel(const PackCatalogue& pCatalogue, Pref::PreferencesUser& pProgress,
                    Enum::EnumCategory pCategory, int32_t pLevelNo, std::string& pError) {
  const auto categoryID = static_cast<int32_t>(pCategory);
  const int32_t cleared = pProgress.getMaxLevelNo(categoryID);
  const bool removed = pCatalogue.remove(pCategory, pLevelNo, pError, [&](std::string& pWhy) {
    if (pProgress.saveLevelTakenOut(categoryID, pLevelNo)) return true;
    pWhy = "the progress could not be saved, so the level stays";
    return false;
  });
  if (!removed && pProgress.getMaxLevelNo(categoryID) < cleared) {
    pProgress.setMaxLevelNo(categoryID, cleared);  // the merge rule lets it rise again
    pProgress.saveCXMaxLevelNoByCategoryID(categoryID);
  }
  return removed;
}

}  // namespace Assets::Scripts::AView
