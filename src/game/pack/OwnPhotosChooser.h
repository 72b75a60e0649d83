// The grown-ups' "add photos": the platform's own file dialog, asked for pictures. What is
// chosen comes back as a file drop, which S_PhotoDropScript imports like any other; on a
// machine without a dialog a toast says so, and how photos can still be added.
#pragma once

#include "engine/platform/FileChooser.h"

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

class OwnPhotosChooser {
 public:
  static constexpr const char* kNoChooser = "GrownUps_NoFileChooser";
  static constexpr const char* kTitle = "GrownUps_ChoosePhotos";
  static constexpr const char* kFilterName = "GrownUps_PictureFiles";

  // The dialog's title and filter in the player's language, and the kinds of picture the
  // import reads (in both letter cases, for dialogs that match them exactly).
  static engine::FileChooserRequest request();
  // Opens the dialog and returns at once; false, with the toast on the scene's panel, when
  // this machine has none to show (or one shows already).
  static bool open(engine::World& pWorld);
};

}  // namespace Assets::Scripts::AView
