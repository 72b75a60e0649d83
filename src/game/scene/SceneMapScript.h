// The continent map's controller: hides the lock pictures of the open categories, shows a
// medal on the places whose levels are all cleared, refuses a locked category with a toast
// naming what to finish first (its padlock shaking, that place pulsing), and otherwise records
// the chosen category and opens its detail scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::UUtility {
class PanelToastScript;
}

namespace Assets::Scripts::AView {

class SceneMapScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneMap";
  static constexpr const char* kObjectName = "SceneMapObject";

  // One continent button: its object name, its category, its lock picture ("" for none),
  // the toast shown while the category is locked, and its medal picture.
  struct MapButton {
    const char* mButtonName;
    Enum::EnumCategory mCategory;
    const char* mLockImageName;
    const char* mLockHint;
    const char* mBadgeImageName;
  };
  // The six built-in sets, then the player's photos ("Button (6)", never locked).
  static const MapButton kButtons[7];

  void reflashViewLocks();
  void hideImage(std::string_view pName);
  // Shows the medal of every category whose highest cleared level reaches its last level.
  void reflashFinishedBadges();
  // Shared by the seven place buttons: acts on the button the UI holds as selected.
  void onClick_GenericByName();
  void subCheckLockAndGo(Enum::EnumCategory pEnumCategory, const std::string& pLockHint);
  void onClick_ButtonReturn();

 protected:
  void awake() override;
  void start() override;

 private:
  // The locked place's padlock shakes and the place whose clearing opens it pulses.
  void pointTheWayTo(Enum::EnumCategory pLocked);

  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
};

}  // namespace Assets::Scripts::AView
