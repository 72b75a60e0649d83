// The one listener for photos handed to the game (a drop on the window, a file chooser's
// choice): a toast says at once that they are being added, a worker makes their pictures
// (PhotoImportQueue) while the window keeps drawing, they become levels of "My photos" through
// PackCatalogue::add on the main thread, and one toast tells what was added and left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "game/pack/PhotoImportQueue.h"

namespace Assets::Scripts::UUtility {
class PanelToastBase;
}

namespace Assets::Scripts::AView {

class S_PhotoDropScript : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "S_PhotoDrop";
  static constexpr const char* kAdded = "GrownUps_PhotosAdded";
  static constexpr const char* kRefused = "GrownUps_PhotosRefused";
  static constexpr const char* kAdding = "GrownUps_PhotosAdding";
  // While photos are made ready, the loop looks this often (game seconds) whether they are.
  static constexpr double kImportPollSeconds = 0.1;
  // At most this many names of left-out files are listed; "…" stands for the others.
  static constexpr std::size_t kNamesShown = 4;

  static S_PhotoDropScript* getInstance() { return mInstance.get(); }

  // The toast's text in the player's language: "Added to My photos: 2", then on a line of its
  // own "These files could not be made into puzzles: notes.txt"; each line only when it has
  // something to say.
  static std::string toastText(int pAdded, const std::vector<std::string>& pRefusedNames);

  // Queues the files for "My photos" behind any drop still being added, and shows the toast
  // that they are being added. When their pictures are made, they are added, each one that
  // cannot be used left out, and the toast about them is queued: a screen listing the photos
  // is loaded again first, so they show at once; a puzzle of the set being played gets them
  // as its next levels. A screen shown while photos are still being added says so again.
  // Lives through every scene (made by registerGameScenes).
  void importPhotos(const std::vector<std::string>& pPaths);
  // Whether dropped photos are still being added.
  bool isImporting() const { return mImports && mImports->busy(); }
  // Makes the pictures with pStage in place of the catalogue's own (a test holds one with it).
  void stageWith(PhotoImportQueue::Stage pStage) { mStage = std::move(pStage); }

 protected:
  void awake() override;
  void onDestroy() override;
  void update(float pDeltaTime) override;
  // The catalogue rows and the toast for a drop whose pictures are made.
  void finishImport(const std::vector<PackCatalogue::StagedPhoto>& pPhotos);
  void onFilesDropped(const std::vector<std::string>& pPaths) override { importPhotos(pPaths); }

 private:
  PhotoImportQueue::Stage mStage;
  std::unique_ptr<PhotoImportQueue> mImports;  // made at the first drop
  std::string mPendingToast;
  // The toast panel of the scene that is being loaded again; the toast waits for the new one.
  engine::Handle<UUtility::PanelToastBase> mStalePanel;
  // Photos of drops queued and not added yet, and the panel that last said they are being
  // added: a screen shown before they are (a new one, or the same built again) says it again.
  std::size_t mPhotosBeingAdded = 0;
  engine::Handle<UUtility::PanelToastBase> mAddingPanel;
  static inline engine::Handle<S_PhotoDropScript> mInstance;
};

}  // namespace Assets::Scripts::AView
