// Reading the photos set for the list, the question before a removal and the removal itself.
#include "game/scene/SceneMyPhotosScript.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/data/SingletonData.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/pack/OwnLevelRemoval.h"
#include "game/pack/PackCatalogue.h"
#include "game/pack/PhotoPages.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "game/scene/SceneLayout.h"
#include "game/scene/SceneMapDetailScript.h"
#include "game/view/ViewThumbPagerScript.h"
#include "sqlite/const/ConstDatabase.h"
#include "toolkit/db/USqliteCopyUtil.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesNoScript.h"

namespace Assets::Scripts::AView {

namespace {

using UUtility::UCanvasGetUtil;

// Lists one category's photos as tappable thumbnails and removes one after a yes/no question.
// awake finds the two panels and the pager, and start fills the list from the database. A tap goes
// to onClick_Photo, which works out the level from the thumbnail's object name and opens the
// dialog, whose yes answer calls removePhoto. A successful removal loads the scene again instead
// of editing the list in place, and the static sFirstIndex carries the position to reopen at
// across that load.
constexpr const char* kPhotoPrefix = "Photo (";

}  // namespace

// onClick_Photo parses the level back out of this name, so the digits must follow the prefix
// directly and any change of format has to be made in both places.
std::string SceneMyPhotosScript::photoName(int32_t pLevelNo) {
  return kPhotoPrefix + std::to_string(pLevelNo) + ")";
}

void SceneMyPhotosScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
  mPanelYesNoScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelYesNoScript>("PanelYesNo");
  mViewThumbPagerScript = UCanvasGetUtil::getComponentFrom_RootCanvas<ViewThumbPagerScript>(
      ViewThumbPagerScript::kObjectName);
}

void SceneMyPhotosScript::start() { showPhotos(); }

void SceneMyPhotosScript::showPhotos() {
  namespace db = Sqlite::dbPuzzle;
  engine::GameObject* group = UCanvasGetUtil::getGameObjectFrom_RootCanvas(kGroupPhotosName);
  if (!group) return;
  const auto category = db::SqliteCreateUtil::getInstance_TblCategoryDAL().get_by_EngName(
      Enum::toString(Enum::EnumCategory::MyPhotos));
  const auto list =
      category
          ? db::SqliteCreateUtil::getInstance_TblPuzzleDAL().search_by_CategoryID(category->_id)
          : nullptr;
  // A missing category and a missing list both end up as zero photos, so they show the empty text
  // rather than fail.
  const int32_t count = list ? list->getCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    const auto record = list->get(i);
    if (!record) continue;
    // The place comes from the level and not from i, so a skipped record leaves the photos after
    // it where they belong.
    const auto [px, py] = PhotoPages::place(record->LevelNo);
    engine::GameObject& photo =
        Layout::placed(*group, photoName(record->LevelNo), static_cast<float>(px),
                       static_cast<float>(py), 96.0f, 128.0f);
    // category needs no check here: without it list is null, count is 0 and the loop body does not
    // run.
    photo.addComponent<engine::ui::Image>(world().resources().loadSprite(
        SceneMapDetailScript::thumbResource(category->FolderPath, record->ThumbPath)));
    mNames[record->LevelNo] = record->EngName;
    photo.addComponent<engine::ui::Button>().onClick().add(this,
                                                           &SceneMyPhotosScript::onClick_Photo);
  }
  if (auto* empty = UCanvasGetUtil::getGameObjectFrom_RootCanvas(kTextEmptyName))
    empty->setActive(count == 0);
  // The exchange uses the stored position once and resets it to 0. The min keeps it within the
  // list: after removing level 5 of 5 the stored index is 4 but count is 4, so 3 is passed. An
  // empty list passes -1.
  if (mViewThumbPagerScript)
    mViewThumbPagerScript->setup(*group, std::min(std::exchange(sFirstIndex, 0), count - 1));
}

void SceneMyPhotosScript::onClick_Photo() {
  const engine::GameObject* selected = world().eventSystem().selected();
  if (!selected || !selected->name().starts_with(kPhotoPrefix)) return;
  const std::string& name = selected->name();
  int32_t level = 0;
  const char* digits = name.data() + std::char_traits<char>::length(kPhotoPrefix);
  // Parsing stops at the closing bracket, so "Photo (12)" gives 12. With no digits, or a number
  // too large for int32_t, level stays 0 and the next test refuses it.
  std::from_chars(digits, name.data() + name.size(), level);
  if (level < 1 || !mPanelYesNoScript) return;
  const std::string question =
      UUtility::S_LanguageScript::translate(kRemoveQuestion, mNames[level]);
  const auto* picture = selected->getComponent<engine::ui::Image>();
  if (auto* asked = UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelYesNo")) {
    engine::GameObject* shown = asked->findPath(
        std::string(UUtility::PanelDialogBase::kGroupBackName) + "/" + kImageAskedName);
    // A thumbnail without an image clears the sprite, so the picture from an earlier question does
    // not stay in the dialog.
    if (auto* image = shown ? shown->getComponent<engine::ui::Image>() : nullptr)
      image->setSprite(picture ? picture->sprite() : nullptr);
  }
  // level is captured by value because the answer may come after this method has returned. The no
  // answer changes nothing.
  mPanelYesNoScript->show(
      question, "", kRemoveYes, kRemoveNo, [this, level] { removePhoto(level); }, [] {});
}

void SceneMyPhotosScript::removePhoto(int32_t pLevelNo) {
  const std::string& dbName = Scripts::Sqlite::ConstDatabase::Const_dbPuzzle;
  std::string error;
  const PackCatalogue catalogue(UUtility::USqliteCopyUtil::getInstalledPath(dbName),
                                world().platform().dataFolder());
  // On failure the list stays as it was; the detailed reason goes to the log and the player gets
  // only the general message.
  if (!removeOwnLevel(catalogue, *Data::SingletonData::getInstance().PPreferencesUser,
                      Enum::EnumCategory::MyPhotos, pLevelNo, error)) {
    UUtility::ULog::e("SceneMyPhotos", "[Error] SceneMyPhotos: " + error);
    if (mPanelToastScript) mPanelToastScript->toastLong(kRemoveFailed);
    return;
  }
  UUtility::ULog::d("SceneMyPhotos: removed level " + std::to_string(pLevelNo) + " of My photos");
  // Must be set before the load. Levels count from 1 and the index from 0, so removing level 3
  // stores 2, the place the former level 4 moves into.
  sFirstIndex = pLevelNo - 1;
  UUtility::USceneUtil::loadScene(kSceneName);
}

void SceneMyPhotosScript::onClick_ButtonReturn() {
  UUtility::USceneUtil::loadScene(SceneGrownUpsScript::kSceneName);
}

}  // namespace Assets::Scripts::AView
