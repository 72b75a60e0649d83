// The once-per-failure notice of a save that did not reach the disk.
#include "game/pref/SaveFailureNotice.h"

#include "toolkit/pref/UPrefsUtil.h"

namespace Assets::Scripts::AView::Pref {

namespace {
bool sIsTold = false;
}  // namespace

std::optional<std::string> SaveFailureNotice::afterSave() {
  const engine::PreferencesStore* store = UUtility::UPrefsUtil::store();
  if (store == nullptr || store->lastFlushSucceeded()) {
    sIsTold = false;
    return std::nullopt;
  }
  if (sIsTold) return std::nullopt;
  sIsTold = true;
  return std::string(kMessage);
}

}  // namespace Assets::Scripts::AView::Pref
