// The menu's controller: prepares the process each time the menu is created (display
// settings, first-start defaults, the progress, the catalogue's installation), then serves
// Play, How-to, Sound, Ending, Close and the Options button's catalogue diagnostic.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::UUtility {
class PanelToastScript;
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

  void onClick_ButtonPlay();
  void onClick_ButtonHowTo();
  void onClick_ButtonOptions();
  void onClick_ButtonSound();
  void onClick_ButtonEnding();
  void onClick_ButtonCloseApp();

  // The sound button's picture follows the sound option.
  void reflashSoundUI();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  Data::SingletonData* mSingletonData = nullptr;
  engine::Handle<engine::GameObject> mGameButtonEnding;
};

}  // namespace Assets::Scripts::AView
