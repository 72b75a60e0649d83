// The one listener for photos handed to the game (a drop on the window, a file chooser's
// choice): they become levels of "My photos" through PackCatalogue::add, as `pack add` does,
// and one toast tells a grown-up what was added and what was left out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {
class PanelToastBase;
}

namespace Assets::Scripts::AView {

class S_PhotoDropScript : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "S_PhotoDrop";
  static constexpr const char* kAdded = "GrownUps_PhotosAdded";
  static constexpr const char* kRefused = "GrownUps_PhotosRefused";
  // At most this many names of left-out files are listed; "…" stands for the others.
  static constexpr std::size_t kNamesShown = 4;

  static S_PhotoDropScript* getInstance() { return mInstance.get(); }

  // The toast's text in the player's language: "Added to My photos: 2", then on a line of its
  // own "These files could not be made into puzzles: notes.txt"; each line only when it has
  // something to say.
  static std::string toastText(int pAdded, const std::vector<std::string>& pRefusedNames);

  // Adds the files to "My photos", leaving out each one it cannot use, and queues the toast.
  // A screen listing the photos is loaded again first, so they show at once; a puzzle of the
  // set being played gets them as its next levels. Lives through every scene (made by
  // registerGameScenes).
  void importPhotos(const std::vector<std::string>& pPaths);

 protected:
  void awake() override;
  void onDestroy() override;
  void update(float pDeltaTime) override;
  void onFilesDropped(const std::vector<std::string>& pPaths) override { importPhotos(pPaths); }

 private:
  std::string mPendingToast;
  // The toast panel of the scene that is being loaded again; the toast waits for the new one.
  engine::Handle<UUtility::PanelToastBase> mStalePanel;
  static inline engine::Handle<S_PhotoDropScript> mInstance;
};

}  // namespace Assets::Scripts::AView
