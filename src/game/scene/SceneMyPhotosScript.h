// The grown-ups' list of the player's photos: the thumbnails of "My photos" in pages, a tap on
// one asks whether to take it out, and "yes" removes it through removeOwnLevel (the code of
// `pack remove`), the later photos moving up one. Opened from the grown-ups' corner.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {
class PanelToastScript;
class PanelYesNoScript;
}  // namespace Assets::Scripts::UUtility

namespace Assets::Scripts::AView {

class ViewThumbPagerScript;

class SceneMyPhotosScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneMyPhotos";
  static constexpr const char* kObjectName = "SceneMyPhotosObject";
  static constexpr const char* kGroupPhotosName = "GroupPhotos";
  static constexpr const char* kTextEmptyName = "TextEmptyPhotos";
  static constexpr const char* kImageAskedName = "ImagePhotoAsked";  // in the dialog's body
  static constexpr const char* kHint = "GrownUps_PhotosListHint";
  static constexpr const char* kRemoveQuestion = "GrownUps_RemovePhotoAsk";
  static constexpr const char* kRemoveYes = "GrownUps_RemovePhotoYes";
  static constexpr const char* kRemoveNo = "GrownUps_RemovePhotoNo";
  static constexpr const char* kRemoveFailed = "GrownUps_RemovePhotoFailed";

  // The object name of level pLevelNo's thumbnail, "Photo (3)".
  static std::string photoName(int32_t pLevelNo);

  // Shared by every thumbnail: asks about the one the UI holds as selected.
  void onClick_Photo();
  // Takes level pLevelNo out of "My photos" and shows the list again.
  void removePhoto(int32_t pLevelNo);
  void onClick_ButtonReturn();

 protected:
  void awake() override;
  void start() override;

 private:
  void showPhotos();

  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  engine::Handle<UUtility::PanelYesNoScript> mPanelYesNoScript;
  engine::Handle<ViewThumbPagerScript> mViewThumbPagerScript;
  std::map<int32_t, std::string> mNames;  // each photo's title, by level
  // The list is built again after a removal; it opens where the removed photo was.
  static inline int32_t sFirstIndex = 0;
};

}  // namespace Assets::Scripts::AView
