// The map's locks, its refusals and the way to a category's detail scene.
#include "game/scene/SceneMapScript.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/db/TblPuzzleDAL.h"
#include "game/view/ViewLockedPlaceScript.h"
#include "game/view/ViewPieceScript.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"

namespace Assets::Scripts::AView {

using Enum::EnumCategory;
using UUtility::UCanvasGetUtil;

// Rows are found by object name or category, not by position. The names have to match the objects
// in the scene, and an empty lock name makes the lock steps pass over the row. The hints name the
// place to finish first as fixed text, while pointTheWayTo asks ViewPieceScript, so both have to
// agree.
const SceneMapScript::MapButton SceneMapScript::kButtons[7] = {
    {"Button (0)", EnumCategory::Cute, "", "", "ImageFinished (0)"},
    {"Button (1)", EnumCategory::Africa, "", "", "ImageFinished (1)"},
    {"Button (2)", EnumCategory::America, "Image (2)",
     "This is lock!\n complete [Global Cute] first.", "ImageFinished (2)"},
    {"Button (3)", EnumCategory::Asia, "Image (3)",
     "This is lock!\n Try to complete [Africa] first.", "ImageFinished (3)"},
    {"Button (4)", EnumCategory::Australia, "Image (4)",
     "This is lock!\n Try to complete [America] first.", "ImageFinished (4)"},
    {"Button (5)", EnumCategory::Europe, "Image (5)",
     "This is lock!\n Try to complete [Asia] first.", "ImageFinished (5)"},
    {"Button (6)", EnumCategory::MyPhotos, "", "", "ImageFinished (6)"},
};

namespace {

// The preferences pointer is dereferenced without a check, so it has to be set before this scene
// starts.
const Pref::PreferencesUser& progress() {
  return *Data::SingletonData::getInstance().PPreferencesUser;
}

}  // namespace

void SceneMapScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
}

void SceneMapScript::start() {
  reflashViewLocks();
  reflashFinishedBadges();
}

void SceneMapScript::reflashFinishedBadges() {
  auto& puzzles = Sqlite::dbPuzzle::SqliteCreateUtil::getInstance_TblPuzzleDAL();
  for (const MapButton& button : kButtons) {
    const auto number = static_cast<int32_t>(button.mCategory);
    // The enum's numeric value serves as the category id for both the catalogue and the progress,
    // so renumbering the enum would mix up the medals.
    const auto list = puzzles.search_by_CategoryID(number);
    // A null or empty list gives no medal. If the last level is 12, a cleared level of 12 shows it
    // and 11 does not.
    const bool finished =
        list && !list->empty() && progress().getMaxLevelNo(number) >= list->getMaxLevelNo();
    if (auto* medal =
            UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>(button.mBadgeImageName))
      medal->setEnabled(finished);
  }
}

// Searches the table for the padlock of the refused place and for the button whose clearing opens
// it. If clearing Cute opens America, refusing America finds "Image (2)" and "Button (0)". The
// padlock may stay null, but without a place to finish first nothing is animated.
void SceneMapScript::pointTheWayTo(EnumCategory pLocked) {
  auto* answer = UCanvasGetUtil::getComponentFrom_RootCanvas<ViewLockedPlaceScript>(
      ViewLockedPlaceScript::kObjectName);
  if (!answer) return;
  engine::GameObject* lock = nullptr;
  engine::GameObject* finishFirst = nullptr;
  for (const MapButton& button : kButtons) {
    if (button.mCategory == pLocked && *button.mLockImageName != '\0')
      lock = UCanvasGetUtil::getGameObjectFrom_RootCanvas(button.mLockImageName);
    if (ViewPieceScript::getUnlockedByClearing(button.mCategory) == pLocked)
      finishFirst = UCanvasGetUtil::getGameObjectFrom_RootCanvas(button.mButtonName);
  }
  if (finishFirst) answer->answer(lock, *finishFirst);
}

// Pictures are switched off here and never on again, so the scene has to start with its padlocks
// visible.
void SceneMapScript::reflashViewLocks() {
  for (const MapButton& button : kButtons) {
    if (*button.mLockImageName != '\0' && !progress().getCategoryIsLock(button.mCategory))
      hideImage(button.mLockImageName);
  }
}

void SceneMapScript::hideImage(std::string_view pName) {
  if (auto* image = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>(pName))
    image->setEnabled(false);
}

// The clicked button is known by the selected object's name alone, so a renamed button matches no
// row and its press does nothing.
void SceneMapScript::onClick_GenericByName() {
  const engine::GameObject* selected = world().eventSystem().selected();
  if (!selected) return;
  for (const MapButton& button : kButtons) {
    if (selected->name() == button.mButtonName) {
      subCheckLockAndGo(button.mCategory, button.mLockHint);
      return;
    }
  }
}

// A refusal leaves the earlier selection as it was, and the place is still pointed out when there
// is no toast panel.
void SceneMapScript::subCheckLockAndGo(EnumCategory pEnumCategory, const std::string& pLockHint) {
  if (progress().getCategoryIsLock(pEnumCategory)) {
    if (mPanelToastScript) mPanelToastScript->toastLong(pLockHint);
    pointTheWayTo(pEnumCategory);
    return;
  }
  // Set before the load, since the detail scene's builder and its awake both read the selection.
  Data::SceneParameter::getInstance().PEnumCategory_Selected = pEnumCategory;
  UUtility::USceneUtil::loadScene("SceneMapDetail");
}

void SceneMapScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMenu"); }

}  // namespace Assets::Scripts::AView
