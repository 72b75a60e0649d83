// One thumbnail of the category detail scene: the puzzle it stands for, its lock picture,
// and the press that refuses a locked level or opens the puzzle scene on an open one.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"
#include "game/db/TblPuzzleData.h"

namespace Assets::Scripts::AView {

class SceneMapDetailScript;

class ViewThumbScript : public engine::Behaviour {
 public:
  static constexpr const char* kImageLockName = "ImageLock";
  static constexpr const char* kImageBadgeName = "ImageBadge";

  // The thumbnail template "PrefabObject/ViewThumb" (96 x 128, with the lock picture).
  static void registerTemplate(engine::World& pWorld);

  void setIsShowLockImage(bool pIsShow);
  bool getIsShowLockImage() const;
  // The tick badge of a cleared level, in the thumbnail's top right corner.
  void setIsShowClearedBadge(bool pIsShow);
  bool getIsShowClearedBadge() const;
  void onPointerDown_ImageThumb(engine::PointerEventData& pBaseEventData);

  std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleData> P_TblPuzzleData;

 protected:
  void awake() override;

 private:
  engine::Handle<SceneMapDetailScript> mSceneMapDetailScript;
};

}  // namespace Assets::Scripts::AView
