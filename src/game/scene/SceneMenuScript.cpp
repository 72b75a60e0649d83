// The menu's start-up steps, its buttons and the catalogue diagnostic, which opens a
// connection of its own on every press and closes it after counting.
#include "game/scene/SceneMenuScript.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/S_MusicScript.h"
#include "game/audio/S_SoundScript.h"
#include "game/const/ConstV.h"
#include "game/data/SingletonData.h"
#include "game/db/CatalogueUpgrade.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "library/math/CVersionData.h"
#include "sqlite/const/ConstDatabase.h"
#include "sqlite/helper/CSqliteHelper.h"
#include "sqlite/helper/TempString.h"
#include "toolkit/anim/UImageToggleScript.h"
#include "toolkit/db/USqliteCopyUtil.h"
#include "toolkit/log/UDebug.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UApp.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesNoScript.h"

namespace Assets::Scripts::AView {

using Sqlite::ConstDatabase;
using UUtility::UCanvasGetUtil;
using UUtility::ULog;
using UUtility::USqliteCopyUtil;

namespace {

const std::string& dbName() { return ConstDatabase::Const_dbPuzzle; }

// Without a sound singleton the call does nothing, so the buttons work on in silence.
void playSound(Enum::EnumSound pSound) {
  if (S_SoundScript* sound = S_SoundScript::getInstance()) sound->playSound(pSound);
}

void stopMusic() {
  if (S_MusicScript* music = S_MusicScript::getInstance()) music->stopMusic();
}

void installLogged() {
  ULog::d("USqliteCopyUtil.SqliteFileCopyOverwrite");
  USqliteCopyUtil::SqliteFileCopyOverwrite(dbName());
}

}  // namespace

// The steps build on each other: the toast panel is found first so that catalogue errors can be
// shown, and first-start defaults are checked before the preferences are loaded.
void SceneMenuScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");

  engine::Screen& screen = world().screen();
  screen.setVSyncCount(0);
  screen.setTargetFrameRate(kFrameRate);
  screen.setSleepTimeout(engine::Screen::kNeverSleep);

  // Kept for the later methods, which use the pointer without a check; awake has to run before
  // start and the sound button's handler.
  mSingletonData = &Data::SingletonData::getInstance();
  mSingletonData->checkInitialAllPreference(false);
  mSingletonData->loadAllPreference();

  CatalogueUpgrade::installOrUpgrade(dbName());
  mSingletonData->openEarnedLocks();
  // Checked after the installation, so a toast means it left no usable file. The size is asked for
  // only when the file exists, and at most one of the two messages appears. Without a panel both
  // checks are skipped.
  if (mPanelToastScript) {
    if (!USqliteCopyUtil::IsDB_Exists(dbName()))
      mPanelToastScript->toastLong(kDbNotExist);
    else if (USqliteCopyUtil::getDB_size(dbName()) == 0)
      mPanelToastScript->toastLong(kDbEmpty);
  }

  // The builder creates this button inactive; start activates it once all is cleared, and nothing
  // here hides it again.
  mGameButtonEnding = UCanvasGetUtil::getGameObjectFrom_RootCanvas("ButtonEnding");
}

void SceneMenuScript::start() {
  if (auto* version = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>("TextVersion"))
    version->setText(CUtility::CVersionData(Const::ConstV::IntVersion).VersionNameWithPrefixV());

  const bool isSoundOn = mSingletonData->PPreferencesGameOptions->IsSoundOn;
  applyAudioOptions(*mSingletonData->PPreferencesGameOptions);
  reflashSoundUI();
  // The builder sets the music source to play on awake, so with the sound option off the music has
  // to be stopped here.
  if (!isSoundOn) stopMusic();

  if (mGameButtonEnding && mSingletonData->PPreferencesUser->checkIsAllClear())
    mGameButtonEnding->setActive(true);
}

// Called at start and after each toggle, so the picture follows the stored option and keeps no
// state of its own in this class.
void SceneMenuScript::reflashSoundUI() {
  if (auto* toggle =
          UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::UImageToggleScript>("ButtonSound"))
    toggle->setImageOffOrOn(mSingletonData->PPreferencesGameOptions->IsSoundOn);
}

void SceneMenuScript::onClick_ButtonPlay() {
  playSound(Enum::EnumSound::Elephant);
  UUtility::USceneUtil::loadScene("SceneMap");
}

void SceneMenuScript::onClick_ButtonHowTo() {
  playSound(Enum::EnumSound::Click);
  UUtility::USceneUtil::loadScene("SceneHowTo");
}

void SceneMenuScript::onClick_ButtonEnding() {
  playSound(Enum::EnumSound::Click);
  UUtility::USceneUtil::loadScene("SceneEnding");
}

void SceneMenuScript::onOpen_GrownUps() {
  playSound(Enum::EnumSound::Click);
  UUtility::USceneUtil::loadScene(SceneGrownUpsScript::kSceneName);
}

void SceneMenuScript::onClick_ButtonCloseApp() { UUtility::UApp::quitGame(); }

// The dialog is looked up on the first press and kept in the handle for later ones. If it cannot
// be found the game quits without asking, so the close button never goes dead.
void SceneMenuScript::onClick_ButtonCloseAppAsk() {
  if (!mPanelYesNoScript)
    mPanelYesNoScript =
        UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelYesNoScript>("PanelYesNo");
  if (!mPanelYesNoScript) return onClick_ButtonCloseApp();
  mPanelYesNoScript->show(kQuitQuestion, "", kQuitYes, kQuitNo, [] { UUtility::UApp::quitGame(); },
                          [] {});
}

void SceneMenuScript::onKeyDown(engine::Key pKey) {
  if (pKey == engine::Key::Escape) onClick_ButtonCloseApp();
}

// The flipped option is saved at once and applied before any sound is asked for, so the click
// heard on switching on already falls under the new setting. Switching off stops the music and
// returns without a click.
void SceneMenuScript::onClick_ButtonSound() {
  Pref::PreferencesGameOptions& options = *mSingletonData->PPreferencesGameOptions;
  options.IsSoundOn = !options.IsSoundOn;
  // The field is chosen by its name as text, so renaming the member means changing this string
  // too.
  options.saveOneFieldToPreferences("IsSoundOn");
  applyAudioOptions(options);
  reflashSoundUI();
  if (!options.IsSoundOn) {
    stopMusic();
    return;
  }
  playSound(Enum::EnumSound::Click);
  if (S_MusicScript* music = S_MusicScript::getInstance()) music->playMusic();
}

// Installs the catalogue if it is missing, counts its puzzles over a separate connection and
// writes the result on the button. Errors are reported on the way but do not end the run, so the
// caption is set even after a failed open.
void SceneMenuScript::onClick_ButtonOptions() {
  if (!USqliteCopyUtil::IsDB_Exists(dbName())) installLogged();
  // Asked a second time because the installation may have failed; this is logged and the method
  // goes on.
  if (!USqliteCopyUtil::IsDB_Exists(dbName())) UUtility::UDebug::LogError("DB Is not Exist!!!");

  SqliteUtility::ErrorInfo openError;
  SqliteUtility::CSqliteHelper helper(
      ConstDatabase::getConnectString_Client_dbPuzzle_Path(), true,
      world().platform().dataFolder().string() + "/Log/SqliteError.txt", openError);
  // An error value that tests false means success. The toast panel is optional, so without it an
  // open error is not shown here.
  if (openError && mPanelToastScript) mPanelToastScript->toastLong(*openError);

  // This refers to a shared field, not a local copy, so it is read below within the same press,
  // before another query can overwrite it.
  auto& countError = SqliteUtility::TempString::SqlErrorInfo;
  const int64_t count = helper.getTotalCount("tblPuzzle", "", countError);
  helper.close();
  const std::string text = "count = " + std::to_string(count);
  ULog::d(text);
  if (countError && mPanelToastScript) mPanelToastScript->toastLong(*countError);

  // Replaces the "Options" label with, for example, "count = 72"; nothing in this class puts the
  // old label back.
  if (auto* caption = UCanvasGetUtil::getChildComponentFrom_RootCanvas<engine::ui::Text>(
          "ButtonOptions", "Text"))
    caption->setText(text);
}

}  // namespace Assets::Scripts::AView
