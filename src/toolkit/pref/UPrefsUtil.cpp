// UPrefsUtil: flags as integers 1 and 0, the same form UPreferencesSuper gives booleans.
#include "toolkit/pref/UPrefsUtil.h"

#include "engine/log/Log.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

// Finds the running world's store afresh on each call, so no pointer is kept that could outlive
// its world. Without a world setBool changes nothing and getBool answers false.
engine::PreferencesStore* UPrefsUtil::store() {
  engine::World* world = engine::World::current();
  if (world == nullptr) {
    engine::Log::error("[Error] preferences: no world is running, so there is no store");
    return nullptr;
  }
  return &world->store();
}

void UPrefsUtil::setBool(const std::string& pKey, bool pBool, bool pIsSaveRightNow) {
  engine::PreferencesStore* prefs = store();
  if (prefs == nullptr) return;
  prefs->setInt(pKey, pBool ? 1 : 0);
  // Without this flush the flag waits in the store until a later flush.
  if (pIsSaveRightNow) prefs->flush();
}

bool UPrefsUtil::getBool(std::string_view pKey) {
  engine::PreferencesStore* prefs = store();
  return prefs != nullptr && prefs->getInt(pKey) == 1;
}

}  // namespace Assets::Scripts::UUtility
