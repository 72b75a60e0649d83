// The how-to scene's controller: lifting the finger on the instructions returns to the menu,
// as does its return button. The three steps are read aloud as it starts.
#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class SceneHowToScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneHowTo";
  static constexpr const char* kObjectName = "SceneHowToObject";
  // The captions under the three steps' cards, read aloud as the scene starts.
  static constexpr const char* kSteps[] = {"Drag a piece onto another.", "The two pieces swap.",
                                           "All done!"};

  void OnPointerUpDelegate(engine::PointerEventData& pBaseEventData);
  void onClick_ButtonReturn();

 protected:
  void start() override;
};

}  // namespace Assets::Scripts::AView
