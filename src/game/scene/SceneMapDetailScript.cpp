// Reading the catalogue for one category and laying out its thumbnails and marker. When the
// category's row cannot be read the scene says so and keeps only its big map and return button.
#include "game/scene/SceneMapDetailScript.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/const/ConstV.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/pack/PhotoPages.h"
#include "game/view/ViewNewestScript.h"
#include "game/view/ViewThumbPagerScript.h"
#include "game/view/ViewThumbScript.h"
#include "library/text/CStringUtil.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"

namespace Assets::Scripts::AView {

using Const::ConstV;
using UUtility::UCanvasGetUtil;

namespace {

Data::SceneParameter& selection() { return Data::SceneParameter::getInstance(); }

// Looks up the highest cleared level in the player's preferences. The catalogue's 64-bit id is
// narrowed to the 32-bit key used there, so category ids have to fit in 32 bits.
int32_t maxLevelOf(int64_t pCategoryID) {
  return Data::SingletonData::getInstance().PPreferencesUser->getMaxLevelNo(
      static_cast<int32_t>(pCategoryID));
}

}  // namespace

// Folder and file name are joined before the search, so a ".jpg" in the folder part is cut as
// well. The match is case-sensitive: "Lion_s.JPG" would keep its ending.
std::string SceneMapDetailScript::thumbResource(const std::string& pFolderPath,
                                                const std::string& pThumbPath) {
  std::string path = pFolderPath + pThumbPath;
  for (std::size_t at = path.find(".jpg"); at != std::string::npos; at = path.find(".jpg", at))
    path.erase(at, 4);
  return path;
}

// Moves the origin from the top-left corner to the centre, flips y and shifts by half the size,
// because the result is the object's centre. On a 480 x 800 screen a 96 x 128 object at (100, 96)
// gets x = 100 - 240 + 48 = -92 and y = 400 - 96 - 64 = 240.
engine::Vec3 SceneMapDetailScript::thumbPosition(int32_t pThumbPx, int32_t pThumbPy, float pW,
                                                 float pH) {
  const float x = static_cast<float>(pThumbPx + (-ConstV::Width) / 2) + pW * 0.5f;
  const float y = static_cast<float>(ConstV::Height / 2 - pThumbPy) - pH * 0.5f;
  return {x, y, 0.0f};
}

void SceneMapDetailScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
  mViewNewestScript = UCanvasGetUtil::getComponentFrom_RootCanvas<ViewNewestScript>("ViewNewest");
  // The scene's builder adds the pager for the photos set alone, so this handle stays empty for
  // other categories. The methods below use it as their test for the photos set.
  mViewThumbPagerScript = UCanvasGetUtil::getComponentFrom_RootCanvas<ViewThumbPagerScript>(
      ViewThumbPagerScript::kObjectName);
  mEnumCategory = selection().PEnumCategory_Selected;
}

// The order matters: createAndShowThumb fills the category and the puzzle list in SceneParameter,
// and showNewestSelect reads both to place the marker.
void SceneMapDetailScript::start() {
  createAndShowThumb();
  showNewestSelect();
}

std::shared_ptr<const engine::Sprite> SceneMapDetailScript::getBigMapSprite(
    Enum::EnumCategory pEnumCategory) {
  // The same string form is the EngName key in createAndShowThumb, so a category's enum name,
  // picture name and catalogue row have to change together.
  return world().resources().loadSprite("gfx/BigMap/" + Enum::toString(pEnumCategory));
}

// The group covers the whole design screen, so its centre is the point thumbPosition counts from.
// The result can be null, and the caller then skips that thumbnail.
engine::GameObject* SceneMapDetailScript::bornObjectByPrefabPath(const std::string& pPrefabPath) {
  engine::GameObject* group = UCanvasGetUtil::getGameObjectFrom_RootCanvas(kGroupImageThumbName);
  engine::GameObject* born = world().instantiate(pPrefabPath, group);
  if (born) {
    born->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    born->transform().setLocalRotation(0.0f);
  }
  return born;
}

void SceneMapDetailScript::createAndShowThumb() {
  namespace db = Sqlite::dbPuzzle;
  Data::SceneParameter& chosen = selection();
  if (auto* bigMap = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>("ImageBigMap"))
    bigMap->setSprite(getBigMapSprite(mEnumCategory));

  auto category = db::SqliteCreateUtil::getInstance_TblCategoryDAL().get_by_EngName(
      Enum::toString(mEnumCategory));
  chosen.P_TblCategoryData_Selected = category;
  // Cleared ahead of the early returns, so a list from a category opened earlier cannot stay
  // behind. While it is null, showNewestSelect hides the marker.
  chosen.P_TblPuzzleCol = nullptr;
  if (!category) {
    UUtility::ULog::w("SceneMapDetail: no catalogue row for the category " +
                      Enum::toString(mEnumCategory));
    if (mPanelToastScript) mPanelToastScript->toastLong(kCannotOpen);
    return;
  }
  auto list = db::SqliteCreateUtil::getInstance_TblPuzzleDAL().search_by_CategoryID(category->_id);
  // An empty list is a normal state for the photos set, so it is handled before the failure
  // branch. A null list falls through to that branch, for photos too.
  if (list && list->empty() && mViewThumbPagerScript) {  // no photo added yet
    if (auto* empty = UCanvasGetUtil::getGameObjectFrom_RootCanvas(kTextEmptyPhotosName))
      empty->setActive(true);
    mViewThumbPagerScript->setup(
        *UCanvasGetUtil::getGameObjectFrom_RootCanvas(kGroupImageThumbName), 0);
    return;
  }
  if (!list || list->empty()) {  // unreadable, or no row left that could be read
    chosen.P_TblPuzzleCol = nullptr;
    UUtility::ULog::w("SceneMapDetail: no puzzle of " + category->EngName + " can be read");
    if (mPanelToastScript) mPanelToastScript->toastLong(kCannotOpen);
    return;
  }
  // Stored before the pager is set up, because the callback handed to it runs showNewestSelect,
  // which reads this list.
  chosen.P_TblPuzzleCol = list;

  const int32_t maxLevel = maxLevelOf(category->_id);
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const std::shared_ptr<db::TblPuzzleData> record = list->get(i);
    if (!record) continue;
    auto sprite =
        world().resources().loadSprite(thumbResource(category->FolderPath, record->ThumbPath));
    engine::GameObject* thumb = bornObjectByPrefabPath(ConstV::PrefabViewThumb);
    if (!thumb) continue;
    const engine::Vec2 size = thumb->transform().size();
    const auto [px, py] = placeOf(*record);
    thumb->transform().setLocalPosition(thumbPosition(px, py, size.x, size.y));
    if (auto* picture = thumb->getComponent<engine::ui::Image>()) picture->setSprite(sprite);
    if (auto* view = thumb->getComponent<ViewThumbScript>()) {
      view->P_TblPuzzleData = record;
      // With level 3 as the highest cleared, levels 1 to 3 get the badge, level 4 gets neither
      // mark as the next to play, and level 5 onwards is locked.
      view->setIsShowLockImage(record->LevelNo > maxLevel + 1);
      view->setIsShowClearedBadge(record->LevelNo <= maxLevel);
    }
    thumb->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (mViewThumbPagerScript) {
    // Passes the list index of the next level, capped at the last entry: of 12 photos with 12
    // cleared, index 11 is used. The list is not empty here, so the cap is at least 0.
    mViewThumbPagerScript->setup(
        *UCanvasGetUtil::getGameObjectFrom_RootCanvas(kGroupImageThumbName),
        std::min(maxLevel, list->getCount() - 1), [this](int32_t) { showNewestSelect(); });
  }
}

std::pair<int32_t, int32_t> SceneMapDetailScript::placeOf(
    const Sqlite::dbPuzzle::TblPuzzleData& pRecord) const {
  if (mViewThumbPagerScript) return PhotoPages::place(pRecord.LevelNo);
  return {pRecord.ThumbPx, pRecord.ThumbPy};
}

void SceneMapDetailScript::showNewestSelect() {
  ViewNewestScript* marker = mViewNewestScript.get();
  if (!marker) return;
  const Data::SceneParameter& chosen = selection();
  if (!chosen.P_TblCategoryData_Selected || !chosen.P_TblPuzzleCol) {
    marker->hide();
    return;
  }
  const int32_t maxLevel = maxLevelOf(chosen.P_TblCategoryData_Selected->_id);
  // Nothing is left to play once the cleared level reaches the number of puzzles, and an index
  // that high would lie past the end of the list.
  if (maxLevel >= chosen.P_TblPuzzleCol->getCount()) {
    marker->hide();
    return;
  }
  // The cleared level doubles as a zero-based index: with levels 1, 2, 3 in list order and 2
  // cleared, get(2) is level 3. This relies on levels running from 1 without gaps.
  const auto record = chosen.P_TblPuzzleCol->get(maxLevel);
  if (!record) {
    marker->hide();
    return;
  }
  // The next level's photo may be on a page not now shown; its marker would then sit over another
  // photo.
  if (mViewThumbPagerScript &&
      PhotoPages::pageOf(record->LevelNo) != mViewThumbPagerScript->page()) {
    marker->hide();
    return;
  }
  const engine::Vec2 size = marker->transform().size();
  const auto [px, py] = placeOf(*record);
  // The marker's own size is used, so its top-left corner meets the thumbnail's even if the two
  // differ in size.
  const engine::Vec3 at = thumbPosition(px, py, size.x, size.y);
  marker->setLocalPosition(at.x, at.y);
  marker->show();
}

void SceneMapDetailScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMap"); }

}  // namespace Assets::Scripts::AView
