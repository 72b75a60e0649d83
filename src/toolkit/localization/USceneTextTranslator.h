// Keeps every scene in the player's language: before a frame is drawn, when a text was made
// or changed since the last look (a new scene, a caption set), the texts marked for
// translation below the root canvas are replaced through the running translator, so they
// show translated from their first frame. A text already translated is no key any more and
// stays as it is.
#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class USceneTextTranslator : public engine::Behaviour {
 protected:
  void awake() override;
  void onGUI() override;

 private:
  std::uint64_t mSeenChanges = 0;
};

}  // namespace Assets::Scripts::UUtility
