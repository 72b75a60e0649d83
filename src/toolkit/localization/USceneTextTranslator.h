// Keeps every scene in the player's language: before each frame is drawn, the texts marked
// for translation below the root canvas are replaced through the running translator, so the
// texts of a new scene, and captions a scene changes later, show translated from their
// first frame. A text already translated is no key any more and stays as it is.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class USceneTextTranslator : public engine::Behaviour {
 protected:
  void awake() override;
  void onGUI() override;
};

}  // namespace Assets::Scripts::UUtility
