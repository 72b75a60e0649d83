// The category detail scene's controller: reads the chosen category and its puzzles from the
// catalogue into SceneParameter, shows the category's big map and one thumbnail per puzzle
// (locked beyond the next level to play), and puts the marker on that next level. The
// player's photos are laid out in pages (PhotoPages), opening on the page of that level.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/enum/EnumCategory.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
namespace Assets::Scripts::UUtility {
class PanelToastScript;
}
namespace Assets::Scripts::AView::Sqlite::dbPuzzle {
struct TblPuzzleData;
}

namespace Assets::Scripts::AView {

class ViewNewestScript;
class ViewThumbPagerScript;

class SceneMapDetailScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneMapDetail";
  static constexpr const char* kObjectName = "SceneMapDetailObject";
  static constexpr const char* kGroupImageThumbName = "GroupImageThumb";
  static constexpr const char* kCannotOpen = "Sorry, this set of puzzles cannot be opened.";
  static constexpr const char* kLockedThumb = "This is lock!\n Try to complete other first.";
  static constexpr const char* kTextEmptyPhotosName = "TextEmptyPhotos";
  static constexpr const char* kEmptyPhotos = "GrownUps_PhotosEmpty";

  // The position within a parent centred on the design screen (y up) of an object of
  // pW x pH whose top-left corner is (pThumbPx, pThumbPy) on the screen (y down).
  static engine::Vec3 thumbPosition(int32_t pThumbPx, int32_t pThumbPy, float pW, float pH);
  // The resource of a puzzle's thumbnail, for this screen and the grown-ups' photo list: the
  // category's folder and the row's ThumbPath with every ".jpg" taken out ("gfx/Africa/" and
  // "Lion_s.jpg" name "gfx/Africa/Lion_s").
  static std::string thumbResource(const std::string& pFolderPath, const std::string& pThumbPath);

  void createAndShowThumb();
  void showNewestSelect();
  std::shared_ptr<const engine::Sprite> getBigMapSprite(Enum::EnumCategory pEnumCategory);
  engine::GameObject* bornObjectByPrefabPath(const std::string& pPrefabPath);
  void onClick_ButtonReturn();
  // Where a puzzle's thumbnail goes: the catalogue's place, or its place on the photos pages.
  std::pair<int32_t, int32_t> placeOf(const Sqlite::dbPuzzle::TblPuzzleData& pRecord) const;

  UUtility::PanelToastScript* getPanelToastScript() const { return mPanelToastScript.get(); }

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  engine::Handle<ViewNewestScript> mViewNewestScript;
  engine::Handle<ViewThumbPagerScript> mViewThumbPagerScript;  // the photos set's pages
  Enum::EnumCategory mEnumCategory = Enum::EnumCategory::None;
};

}  // namespace Assets::Scripts::AView
