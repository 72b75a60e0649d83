// A drop's photos into the catalogue, and the toasts about them on the screen that shows.
#include "game/pack/S_PhotoDropScript.h"

#include <filesystem>

#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/db/CatalogueUpgrade.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/pack/PackCatalogue.h"
#include "game/scene/SceneMapDetailScript.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "game/singleton/SceneSingleton.h"
#include "sqlite/const/ConstDatabase.h"
#include "toolkit/db/USqliteCopyUtil.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastBase.h"

namespace Assets::Scripts::AView {

namespace {

namespace fs = std::filesystem;
using UUtility::ULog;

// The screens that list the photos, which must be built again to show new ones.
bool showsThePhotos(const engine::World& pWorld) {
  // The detail scene's name alone is not enough: it counts only while the chosen category is
  // MyPhotos.
  const std::string& scene = pWorld.activeSceneName();
  return (scene == SceneMapDetailScript::kSceneName &&
          Data::SceneParameter::getInstance().PEnumCategory_Selected ==
              Enum::EnumCategory::MyPhotos) ||
         scene == SceneMyPhotosScript::kSceneName;
}

// While a photo of the set is played, its list gains the new levels, the cursor kept on that
// photo, so the puzzle's next button reaches them.
void growTheChosenList() {
  Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
  if (chosen.PEnumCategory_Selected != Enum::EnumCategory::MyPhotos || !chosen.P_TblPuzzleCol ||
      !chosen.P_TblCategoryData_Selected)
    return;
  auto list = Sqlite::dbPuzzle::SqliteCreateUtil::getInstance_TblPuzzleDAL().search_by_CategoryID(
      chosen.P_TblCategoryData_Selected->_id);
  // A failed search or a list shorter than the present one is dropped, and the old list stays in
  // use.
  if (!list || list->getCount() < chosen.P_TblPuzzleCol->getCount()) return;
  if (const auto current = chosen.P_TblPuzzleCol->getCurrent()) list->setCurrentIndex(current->_id);
  chosen.P_TblPuzzleCol = list;
}

// The name a grown-up knows a dropped file or folder by ("A folder" for "/home/p/A folder/").
std::string shownName(const fs::path& pFile) {
  const fs::path name = pFile.filename();
  return (name.empty() ? pFile.parent_path().filename() : name).string();
}

// Looked up anew for each use, because a loaded scene brings its own panel. It can be null, which
// the callers check.
UUtility::PanelToastBase* sceneToast() {
  return UUtility::UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastBase>(
      "PanelToast");
}

}  // namespace

std::string S_PhotoDropScript::toastText(int pAdded,
                                         const std::vector<std::string>& pRefusedNames) {
  std::string text =
      pAdded > 0 ? UUtility::S_LanguageScript::translate(kAdded, std::to_string(pAdded)) : "";
  if (!pRefusedNames.empty()) {
    std::string names;
    for (std::size_t i = 0; i < pRefusedNames.size() && i < kNamesShown; ++i) {
      if (i > 0) names.append(", ");
      names.append(pRefusedNames[i]);
    }
    // Tells that names were left out: with six refused files the text lists the first four and
    // then the ellipsis. With nothing added and nothing refused the result is empty, which update
    // takes as nothing to show.
    if (pRefusedNames.size() > kNamesShown) names.append(", …");
    if (!text.empty()) text.append("\n");
    text.append(UUtility::S_LanguageScript::translate(kRefused, names));
  }
  return text;
}

void S_PhotoDropScript::awake() { claimSceneSingleton(mInstance, *this); }

void S_PhotoDropScript::onDestroy() { releaseSceneSingleton(mInstance, *this); }

namespace {

PackCatalogue installedCatalogue(engine::World& pWorld) {
  return PackCatalogue(UUtility::USqliteCopyUtil::getInstalledPath(
                           Scripts::Sqlite::ConstDatabase::Const_dbPuzzle),
                       pWorld.platform().dataFolder());
}

}  // namespace

void S_PhotoDropScript::importPhotos(const std::vector<std::string>& pPaths) {
  if (pPaths.empty()) return;
  std::vector<fs::path> files(pPaths.begin(), pPaths.end());
  if (!world().platform().ensureDataFolder() ||
      !CatalogueUpgrade::installOrUpgrade(Scripts::Sqlite::ConstDatabase::Const_dbPuzzle)) {
    std::vector<PackCatalogue::StagedPhoto> unusable;
    // Each file is passed on as a staged photo with an error and no pictures, so finishImport
    // reports them in the usual way. They skip the queue and must not be counted in
    // mPhotosBeingAdded, which goes down only when update takes a drop from it.
    for (const fs::path& f : files) unusable.push_back({f, {}, {}, "the catalogue is not installed"});
    finishImport(unusable);
    return;
  }
  if (!mImports) {
    // Copied when the queue is made, so a stage set by stageWith after the first import no longer
    // has an effect.
    PhotoImportQueue::Stage stage = mStage;
    if (!stage) {
      // The catalogue is captured by value because the function runs on the worker thread, which
      // then needs nothing from the world or this object.
      stage = [catalogue = installedCatalogue(world())](const fs::path& pFile) {
        return catalogue.stage(pFile);
      };
    }
    mImports = std::make_unique<PhotoImportQueue>(std::move(stage));
  }
  // Goes down again in update by the number of staged photos, which equals the number of files
  // since each file yields one, usable or not.
  mPhotosBeingAdded += files.size();
  mImports->push(files);
  if (UUtility::PanelToastBase* panel = sceneToast()) {
    panel->toastLong(UUtility::S_LanguageScript::translate(kAdding, std::to_string(files.size())));
    // Remembered so that update does not say the same again on this panel. Without a panel nothing
    // is remembered, and update tells it on the first one that appears.
    mAddingPanel = panel;
  }
}

void S_PhotoDropScript::finishImport(const std::vector<PackCatalogue::StagedPhoto>& pPhotos) {
  // Runs on the main thread, for a drop taken from the queue or for files that were never staged.
  PackCatalogue::AddOutcome outcome =
      installedCatalogue(world()).add(Enum::EnumCategory::MyPhotos, std::nullopt, pPhotos,
                                      PackCatalogue::Policy::EachUsable);
  std::vector<std::string> refusedNames;
  for (const PackCatalogue::Refusal& r : outcome.refused) {
    ULog::w("S_PhotoDrop: left out " + r.why);
    refusedNames.push_back(shownName(r.file));
  }
  if (!outcome.error.empty()) {  // nothing was added: every file is named
    ULog::e("S_PhotoDrop", "[Error] S_PhotoDrop: no photo was added: " + outcome.error);
    refusedNames.clear();
    for (const PackCatalogue::StagedPhoto& p : pPhotos) refusedNames.push_back(shownName(p.source));
  }
  ULog::d("S_PhotoDrop: " + std::to_string(outcome.added.size()) + " photos added to My photos");
  // a drop added before the toast of the one ahead of it shows: the toast tells of both
  const std::string toast = toastText(static_cast<int>(outcome.added.size()), refusedNames);
  // The line break goes in only between two texts that both say something: "A" pending and "B" new
  // give "A\nB", while an empty one adds no blank line.
  mPendingToast += (mPendingToast.empty() || toast.empty() ? "" : "\n") + toast;
  if (!outcome.added.empty()) growTheChosenList();
  if (!outcome.added.empty() && showsThePhotos(world())) {
    // Noted before the load is asked for, so that update can tell the old panel from the new one
    // and does not spend the toast on a screen about to go.
    mStalePanel = sceneToast();
    UUtility::USceneUtil::loadScene(world().activeSceneName());
  }
}

void S_PhotoDropScript::update(float) {
  if (mImports) {
    // At most one drop is taken per update; others that are ready wait for the next one. The count
    // is lowered before finishImport, so a later toast names only the photos still to come.
    if (auto photos = mImports->takeFinished()) {
      mPhotosBeingAdded -= photos->size();
      finishImport(*photos);
    }
    // Asks for another update soon, since a photo finished by the worker does not itself wake the
    // loop from here.
    if (mImports->busy()) world().wakeWithin(kImportPollSeconds);
  }
  if (mPendingToast.empty() && mPhotosBeingAdded == 0) return;
  UUtility::PanelToastBase* panel = sceneToast();
  // The pending text is kept when there is no panel or only the stale one, and is tried again at
  // the next update.
  if (!panel || panel == mStalePanel.get()) return;
  // Compares panels rather than scene names, so the same scene built again also gets the message,
  // once per panel.
  const bool tellAdding = mPhotosBeingAdded > 0 && panel != mAddingPanel.get();
  if (mPendingToast.empty() && !tellAdding) return;
  std::string text = std::move(mPendingToast);
  // A string that was moved from may still hold text, so it is emptied explicitly; otherwise the
  // toast could show again.
  mPendingToast.clear();
  if (tellAdding) {
    // Both messages share one toast: with 3 photos just added and 5 still waiting on a new screen,
    // the line about the 3 comes first and the line about the 5 below it.
    if (!text.empty()) text.append("\n");
    text.append(
        UUtility::S_LanguageScript::translate(kAdding, std::to_string(mPhotosBeingAdded)));
    mAddingPanel = panel;
  }
  panel->toastLong(text);
}

}  // namespace Assets::Scripts::AView
