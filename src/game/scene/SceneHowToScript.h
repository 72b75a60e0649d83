// The how-to scene's controller: lifting the finger on the instructions returns to the menu,
// as does its return button.
#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class SceneHowToScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneHowTo";
  static constexpr const char* kObjectName = "SceneHowToObject";

  void OnPointerUpDelegate(engine::PointerEventData& pBaseEventData);
  void onClick_ButtonReturn();
};

}  // namespace Assets::Scripts::AView
