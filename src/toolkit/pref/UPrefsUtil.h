// Boolean flags under keys of the caller's choosing, in the engine's preferences store (the
// first-start flag, for one), and the way the toolkit's preference records reach that store.
#pragma once

#include <string>
#include <string_view>

#include "engine/store/PreferencesStore.h"

namespace Assets::Scripts::UUtility {

class UPrefsUtil {
 public:
  UPrefsUtil() = delete;

  // Integer 1 for true, 0 for false; flushed at once when pIsSaveRightNow is true.
  static void setBool(const std::string& pKey, bool pBool, bool pIsSaveRightNow);
  static void setBool(const std::string& pKey, bool pBool) { setBool(pKey, pBool, true); }
  // True only for a stored integer 1; a missing key gives false.
  static bool getBool(std::string_view pKey);

  // The current world's store; null (with an error line) when no world is alive.
  static engine::PreferencesStore* store();
};

}  // namespace Assets::Scripts::UUtility
