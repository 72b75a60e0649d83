// The corner's settings: each one applied, saved and shown; the reset behind its questions.
#include "game/scene/SceneGrownUpsScript.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/S_SoundScript.h"
#include "game/data/SingletonData.h"
#include "game/pack/OwnPhotosChooser.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "toolkit/focus/UFocusNavigator.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/localization/ULanguageChoice.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesNoScript.h"

namespace Assets::Scripts::AView {

using UUtility::UCanvasGetUtil;

namespace {

// The strings here are handed on as they stand: this one to loadScene, the next two to setCaption
// and kVoiceSample to the voice.
constexpr const char* kMenuScene = "SceneMenu";
constexpr const char* kOn = "GrownUps_On";
constexpr const char* kOff = "GrownUps_Off";
// A word the voice has in every language, to hear its new loudness by.
constexpr const char* kVoiceSample = "Excellent";

// Finds the button by name under the root canvas and fades its picture alone; its child "Text"
// keeps its own colour. A name that isn't found is passed over silently, so a renamed button
// merely stops showing its state.
void setChosen(const std::string& pButtonName, bool pIsChosen) {
  if (auto* image = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>(pButtonName))
    image->setAlpha(pIsChosen ? 1.0f : SceneGrownUpsScript::kNotChosenAlpha);
}

void setCaption(const std::string& pButtonName, const std::string& pText) {
  if (auto* caption =
          UCanvasGetUtil::getChildComponentFrom_RootCanvas<engine::ui::Text>(pButtonName, "Text"))
    caption->setText(pText);
}

// The pointer leads into the options object itself, so writing through it changes the live
// setting.
int32_t* volumeField(Pref::PreferencesGameOptions& pOptions, SceneGrownUpsScript::Volume pVolume) {
  switch (pVolume) {
    case SceneGrownUpsScript::Volume::Music:
      return &pOptions.MusicVolume;
    case SceneGrownUpsScript::Volume::Sound:
      return &pOptions.SoundVolume;
    case SceneGrownUpsScript::Volume::Voice:
      return &pOptions.VoiceVolume;
  }
  // Callers dereference the result unchecked, so a new Volume needs a case here as well as a row
  // in kVolumes.
  return nullptr;
}

}  // namespace

// The method is const but the options are not: callers get the one shared object and change it in
// place.
Pref::PreferencesGameOptions& SceneGrownUpsScript::options() const {
  return *Data::SingletonData::getInstance().PPreferencesGameOptions;
}

void SceneGrownUpsScript::awake() {
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
  mPanelYesNoScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelYesNoScript>("PanelYesNo");
}

// Runs after awake on every build of the corner, so a language change passes through here too.
void SceneGrownUpsScript::start() {
  reflashUI();
  // Empty on an ordinary visit; only chooseLanguage fills it.
  if (sFocusAfterRebuild.empty()) return;
  UUtility::UFocusNavigator* navigator = UUtility::UFocusNavigator::getInstance();
  if (navigator)
    navigator->setFocused(UCanvasGetUtil::getGameObjectFrom_RootCanvas(sFocusAfterRebuild));
  // Cleared even if no navigator was there, so a later visit doesn't take up an old focus.
  sFocusAfterRebuild.clear();
}

// Rewrites every control from the current state and changes no setting, so each handler can call
// it after its change.
void SceneGrownUpsScript::reflashUI() {
  const Pref::PreferencesGameOptions& chosen = options();
  // The language marked is the one the translator has loaded, not the saved option. Without a
  // translator it is None, which no button carries, and all four are faded.
  const UUtility::S_LanguageScript* translator = UUtility::S_LanguageScript::getInstance();
  const CUtility::CEnumLanguage shown =
      translator ? translator->getEnumLanguage_Load() : CUtility::CEnumLanguage::None;
  for (const LanguageButton& button : kLanguages)
    setChosen(button.mButtonName, button.mValue == shown);
  // The name is put together from the row: "Music" gives "TextMusicVolume", and a value of 60
  // reads "60 %".
  for (const VolumeRow& row : kVolumes) {
    if (auto* value = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>(
            std::string("Text") + row.mName + "Volume"))
      value->setText(std::to_string(*volumeField(options(), row.mVolume)) + " %");
  }
  setCaption("ButtonVoice", chosen.IsVoiceOn ? kOn : kOff);
  setChosen("ButtonVoice", chosen.IsVoiceOn);
  // Asked of the screen rather than the saved option, so the button shows what is really on.
  const bool isFullScreen = world().screen().fullScreen();
  setCaption("ButtonFullScreen", isFullScreen ? kOn : kOff);
  setChosen("ButtonFullScreen", isFullScreen);
  for (const DifficultyButton& button : kDifficulties)
    setChosen(button.mButtonName, button.mValue == chosen.getDifficulty());
}

void SceneGrownUpsScript::chooseLanguage(CUtility::CEnumLanguage pLanguage) {
  Pref::PreferencesGameOptions& chosen = options();
  chosen.Language = UUtility::ULanguageChoice::toName(pLanguage);
  chosen.saveOneFieldToPreferences("Language");
  // The new table has to be in place before the scene is loaded below, as the rebuilt texts are
  // translated from it.
  if (UUtility::S_LanguageScript* translator = UUtility::S_LanguageScript::getInstance())
    translator->loadFromResources(pLanguage);
  // Texts already shown are no keys any more; built again, every text is translated anew.
  const UUtility::UFocusNavigator* navigator = UUtility::UFocusNavigator::getInstance();
  // Kept as a name in a static, because the focused object and this script both go with the old
  // scene; start() finds its namesake in the new one.
  if (navigator && navigator->focused()) sFocusAfterRebuild = navigator->focused()->name();
  UUtility::USceneUtil::loadScene(kSceneName);
}

void SceneGrownUpsScript::changeVolume(Volume pVolume, int pSteps) {
  Pref::PreferencesGameOptions& chosen = options();
  // With a step of 20, 60 and one step up gives 80; 90 would give 110 and is held at 100, and 10
  // less a step is held at 0.
  int32_t* field = volumeField(chosen, pVolume);
  *field = std::clamp(*field + pSteps * kVolumeStep, 0, Pref::PreferencesGameOptions::kVolumeFull);
  // The row supplies the name under which the changed field is saved.
  for (const VolumeRow& row : kVolumes)
    if (row.mVolume == pVolume) chosen.saveOneFieldToPreferences(row.mField);
  // Comes before the samples below, so that they are heard at the new loudness.
  applyAudioOptions(chosen);
  // The new loudness, heard at once: a click for the effects, a word for the voice.
  if (pVolume == Volume::Sound) S_SoundScript::play(Enum::EnumSound::Click);
  if (pVolume == Volume::Voice) UUtility::S_VoiceScript::say(world(), kVoiceSample);
  reflashUI();
}

void SceneGrownUpsScript::onClick_ButtonVoice() {
  Pref::PreferencesGameOptions& chosen = options();
  chosen.IsVoiceOn = !chosen.IsVoiceOn;
  chosen.saveOneFieldToPreferences("IsVoiceOn");
  applyAudioOptions(chosen);
  reflashUI();
}

void SceneGrownUpsScript::onClick_ButtonFullScreen() {
  Pref::PreferencesGameOptions& chosen = options();
  // Turns round the screen's real state: if the window is full while the option says false, a
  // press still leaves full screen.
  chosen.IsFullScreen = !world().screen().fullScreen();
  chosen.saveOneFieldToPreferences("IsFullScreen");
  world().screen().setFullScreen(chosen.IsFullScreen);
  // Must follow setFullScreen, since the button's look is read back from the screen.
  reflashUI();
}

void SceneGrownUpsScript::chooseDifficulty(Enum::EnumDifficulty pDifficulty) {
  Pref::PreferencesGameOptions& chosen = options();
  // Kept as the enum's number, so renumbering EnumDifficulty would change what saved options mean.
  chosen.Difficulty = static_cast<int32_t>(pDifficulty);
  chosen.saveOneFieldToPreferences("Difficulty");
  reflashUI();
}

void SceneGrownUpsScript::onClick_ButtonReset() {
  if (!mPanelYesNoScript) return;
  // The answer comes later, perhaps after this script is gone; the handle then gives null and
  // nothing is reset.
  engine::Handle<SceneGrownUpsScript> self(this);
  auto& panel = *mPanelYesNoScript;
  panel.show("GrownUps_ResetQuestion", "GrownUps_ResetBody", "GrownUps_ResetYes", "GrownUps_Keep",
             [self, &panel] {
               // The second question reuses the same panel from within the first one's yes. A no
               // to either runs an empty callback and leaves the progress alone.
               panel.show("GrownUps_ResetSure", "GrownUps_ResetSureBody", "GrownUps_ResetYes",
                          "GrownUps_Keep", [self] {
                            if (SceneGrownUpsScript* corner = self.get()) corner->resetProgress();
                          },
                          [] {});
             },
             [] {});
}

// Reached only through the second yes; it asks nothing itself, so call it from nowhere else
// without a question.
void SceneGrownUpsScript::resetProgress() {
  Data::SingletonData::getInstance().resetProgress();
  if (mPanelToastScript) mPanelToastScript->toastLong("GrownUps_ResetDone");
}

void SceneGrownUpsScript::onClick_ButtonMyPhotos() {
  S_SoundScript::play(Enum::EnumSound::Click);
  UUtility::USceneUtil::loadScene(SceneMyPhotosScript::kSceneName);
}

void SceneGrownUpsScript::onClick_ButtonAddPhotos() { OwnPhotosChooser::open(world()); }

// Nothing is saved on leaving, as each handler has already saved its own field.
void SceneGrownUpsScript::onClick_ButtonReturn() {
  S_SoundScript::play(Enum::EnumSound::Click);
  UUtility::USceneUtil::loadScene(kMenuScene);
}

}  // namespace Assets::Scripts::AView
