// Platform checks: a desktop or editor, and whether any network is reachable as the
// engine reports it.
#pragma once

#include "toolkit/lookup/UApp.h"

namespace Assets::Scripts::UUtility {

class UPlatformUtil {
 public:
  static bool checkIsEditorOrPC() { return UApp::checkIsPcOrEditor(); }
  static bool checkIsHaveInternet();
};

}  // namespace Assets::Scripts::UUtility
