// The menu's controller: prepares the process each time the menu is created (display
// settings, first-start defaults, the progress, the catalogue's installation), then serves
// Play, How-to, Sound, Ending, Close (asked first, in a dialog a small hand does not pass by
// chance; Escape still ends at once), the grown-ups' corner behind its hold gate and the
// Options button's catalogue diagnostic.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::UUtility {
class PanelToastScript;
class PanelYesNoScript;
}
namespace Assets::Scripts::AView::Data {
class SingletonData;
}

namespace Assets::Scripts::AView {

class SceneMenuScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneMenu";
  static constexpr const char* kObjectName = "SceneMenuObject";
  static constexpr const char* kDbNotExist = "Error: DB is not Exist!!!";
  static constexpr const char* kDbEmpty = "Error: DB is empty!!!";
  static constexpr int kFrameRate = 30;
  static constexpr const char* kQuitQuestion = "Leave the game?";
  static constexpr const char* kQuitYes = "Leave";
  static constexpr const char* kQuitNo = "Play on";
  static constexpr const char* kGrownUpsName = "ButtonGrownUps";

  void onClick_ButtonPlay();
  void onClick_ButtonHowTo();
  void onClick_ButtonOptions();
  void onClick_ButtonSound();
  void onClick_ButtonEnding();
  // Quits at once.
  void onClick_ButtonCloseApp();
  // The close button: asks, and quits on the dialog's yes.
  void onClick_ButtonCloseAppAsk();
  // The grown-ups' gate was held long enough: the corner opens.
  void onOpen_GrownUps();

  // The sound button's picture follows the sound option.
  void reflashSoundUI();

 protected:
  void awake() override;
  void start() override;
  void onKeyDown(engine::Key pKey) override;

 private:
  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  engine::Handle<UUtility::PanelYesNoScript> mPanelYesNoScript;
  Data::SingletonData* mSingletonData = nullptr;
  engine::Handle<engine::GameObject> mGameButtonEnding;
};

}  // namespace Assets::Scripts::AView
