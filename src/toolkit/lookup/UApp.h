// The application as a whole: quitting, and what kind of device and platform it runs on
// (a tablet by its screen diagonal, a phone system, a desktop).
#pragma once

namespace Assets::Scripts::UUtility {

class UApp {
 public:
  static constexpr float kTabletDiagonalInches = 8.0f;

  // Ends the program after the current frame.
  static void quitGame();
  // The screen diagonal, sqrt(w*w + h*h) / dpi, is at least 8 inches.
  static bool checkIsTabletDevice();
  static bool checkIsAndroidOrIOS();
  // A desktop player (Linux, Windows, macOS) or the Windows editor.
  static bool checkIsPcOrEditor();
};

}  // namespace Assets::Scripts::UUtility
