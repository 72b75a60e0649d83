// The continent map's controller: hides the lock pictures of the open categories, refuses a
// locked category with a toast naming what to finish first, and otherwise records the chosen
// category and opens its detail scene.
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

  // One continent button: its object name, its category, its lock picture ("" for none) and
  // the toast shown while the category is locked.
  struct MapButton {
    const char* mButtonName;
    Enum::EnumCategory mCategory;
    const char* mLockImageName;
    const char* mLockHint;
  };
  static const MapButton kButtons[6];

  void reflashViewLocks();
  void hideImage(std::string_view pName);
  // Shared by the six continent buttons: acts on the button the UI holds as selected.
  void onClick_GenericByName();
  void subCheckLockAndGo(Enum::EnumCategory pEnumCategory, const std::string& pLockHint);
  void onClick_ButtonReturn();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
};

}  // namespace Assets::Scripts::AView
