// UPreferencesKeyValue: plain texts in the store of the current world.
#include "toolkit/pref/UPreferencesKeyValue.h"

#include "toolkit/pref/UPrefsUtil.h"

namespace Assets::Scripts::UUtility {

// Passes texts straight to the current preferences store under the caller's own keys. Several
// values can be set with pIsSaveRightNow false and then written by one saveToPreferences(). With
// no store, saving does nothing.
void UPreferencesKeyValue::saveKeyValueToPreferences(const std::string& pKey,
                                                     const std::string& pValue,
                                                     bool pIsSaveRightNow) {
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (store == nullptr) return;
  store->setString(pKey, pValue);
  if (pIsSaveRightNow) store->flush();
}

void UPreferencesKeyValue::saveToPreferences() {
  if (engine::PreferencesStore* store = UPrefsUtil::store()) store->flush();
}

std::string UPreferencesKeyValue::getValueByKey(std::string_view pKey) const {
  engine::PreferencesStore* store = UPrefsUtil::store();
  // A missing store and a missing key both give an empty text.
  return store != nullptr ? store->getString(pKey) : std::string();
}

}  // namespace Assets::Scripts::UUtility
