// The grown-ups' corner's controller: each setting changes at once, is saved at once (its
// field alone, flushed) and shows its state: language (the screen is built again in it),
// music, sound and voice volumes, the voice's switch, full screen, difficulty, the progress
// reset behind two questions; and the way to the player's photos. Its texts are read by a
// parent and never spoken.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "game/enum/EnumDifficulty.h"
#include "library/core/CEnumLanguage.h"

namespace Assets::Scripts::UUtility {
class PanelToastScript;
class PanelYesNoScript;
}  // namespace Assets::Scripts::UUtility
namespace Assets::Scripts::AView::Pref {
class PreferencesGameOptions;
}

namespace Assets::Scripts::AView {

class SceneGrownUpsScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneGrownUps";
  static constexpr const char* kObjectName = "SceneGrownUpsObject";
  static constexpr int32_t kVolumeStep = 20;
  // A choice not taken is drawn faded; the chosen one in full.
  static constexpr float kNotChosenAlpha = 0.45f;

  enum class Volume { Music, Sound, Voice };
  // A volume's row: its option field, and the name its controls are made of: "ButtonNAMEDown",
  // "TextNAMEVolume" and "ButtonNAMEUp".
  struct VolumeRow {
    Volume mVolume;
    const char* mField;
    const char* mName;
    const char* mCaption;
  };
  static constexpr VolumeRow kVolumes[] = {
      {Volume::Music, "MusicVolume", "Music", "GrownUps_Music"},
      {Volume::Sound, "SoundVolume", "Sound", "GrownUps_Sounds"},
      {Volume::Voice, "VoiceVolume", "Voice", "GrownUps_Voice"},
  };

  // One button of a row of choices: what it chooses, its name and its caption, in the order
  // the buttons stand.
  template <typename Value>
  struct ChoiceButton {
    Value mValue;
    const char* mButtonName;
    const char* mCaption;
  };
  using LanguageButton = ChoiceButton<CUtility::CEnumLanguage>;
  static constexpr LanguageButton kLanguages[] = {
      {CUtility::CEnumLanguage::English, "ButtonLanguage (en)", "English"},
      {CUtility::CEnumLanguage::ChineseTraditional, "ButtonLanguage (zh_TW)", "繁體中文"},
      {CUtility::CEnumLanguage::ChineseSimplified, "ButtonLanguage (zh_CN)", "简体中文"},
      {CUtility::CEnumLanguage::Japanese, "ButtonLanguage (ja)", "日本語"},
  };
  using DifficultyButton = ChoiceButton<Enum::EnumDifficulty>;
  static constexpr DifficultyButton kDifficulties[] = {
      {Enum::EnumDifficulty::AsDesigned, "ButtonDifficulty (AsDesigned)", "GrownUps_AsDesigned"},
      {Enum::EnumDifficulty::Easier, "ButtonDifficulty (Easier)", "GrownUps_Easier"},
      {Enum::EnumDifficulty::Harder, "ButtonDifficulty (Harder)", "GrownUps_Harder"},
  };

  // Loads the language's table, keeps the choice and builds the corner again in it.
  void chooseLanguage(CUtility::CEnumLanguage pLanguage);
  // One step (kVolumeStep of 100) louder or quieter, kept within 0-100.
  void changeVolume(Volume pVolume, int pSteps);
  void onClick_ButtonVoice();
  void onClick_ButtonFullScreen();
  void chooseDifficulty(Enum::EnumDifficulty pDifficulty);
  // Asks twice; the second yes puts the progress back to a first start.
  void onClick_ButtonReset();
  void onClick_ButtonReturn();
  // The list of the player's photos, where one can be taken out.
  void onClick_ButtonMyPhotos();
  // The desktop's file dialog; the photos chosen become levels of "My photos".
  void onClick_ButtonAddPhotos();

  // Every control's look from the options now.
  void reflashUI();

 protected:
  void awake() override;
  void start() override;

 private:
  Pref::PreferencesGameOptions& options() const;
  void resetProgress();

  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  engine::Handle<UUtility::PanelYesNoScript> mPanelYesNoScript;
  // The control that had the keyboard focus when the corner was built again in a new language.
  static inline std::string sFocusAfterRebuild;
};

}  // namespace Assets::Scripts::AView
