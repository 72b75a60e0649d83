// The map's locks, its refusals and the way to a category's detail scene.
#include "game/scene/SceneMapScript.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"

namespace Assets::Scripts::AView {

using Enum::EnumCategory;
using UUtility::UCanvasGetUtil;

const SceneMapScript::MapButton SceneMapScript::kButtons[6] = {
    {"Button (0)", EnumCategory::Cute, "", ""},
    {"Button (1)", EnumCategory::Africa, "", ""},
    {"Button (2)", EnumCategory::America, "Image (2)",
     "This is lock!\n complete [Global Cute] first."},
    {"Button (3)", EnumCategory::Asia, "Image (3)",
     "This is lock!\n Try to complete [Africa] first."},
    {"Button (4)", EnumCategory::Australia, "Image (4)",
     "This is lock!\n Try to complete [America] first."},
    {"Button (5)", EnumCategory::Europe, "Image (5)",
     "This is lock!\n Try to complete [Asia] first."},
};

namespace {

const Pref::PreferencesUser& progress() {
  return *Data::SingletonData::getInstance().PPreferencesUser;
}

}  // namespace

void SceneMapScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
}

void SceneMapScript::start() { reflashViewLocks(); }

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

void SceneMapScript::subCheckLockAndGo(EnumCategory pEnumCategory, const std::string& pLockHint) {
  if (progress().getCategoryIsLock(pEnumCategory)) {
    if (mPanelToastScript) mPanelToastScript->toastLong(pLockHint);
    return;
  }
  Data::SceneParameter::getInstance().PEnumCategory_Selected = pEnumCategory;
  UUtility::USceneUtil::loadScene("SceneMapDetail");
}

void SceneMapScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMenu"); }

}  // namespace Assets::Scripts::AView
