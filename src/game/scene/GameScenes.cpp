// Registration of the game's scenes.
#include "game/scene/GameScenes.h"

#include "engine/world/World.h"
#include "game/pack/S_PhotoDropScript.h"
#include "game/scene/SceneEndingBuilder.h"
#include "game/scene/SceneGameBuilder.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneGrownUpsBuilder.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "game/scene/SceneHowToBuilder.h"
#include "game/scene/SceneMapBuilder.h"
#include "game/scene/SceneMapDetailBuilder.h"
#include "game/scene/SceneMenuBuilder.h"
#include "game/scene/SceneMenuScript.h"
#include "game/scene/SceneMyPhotosBuilder.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "game/view/ViewThumbScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

void registerGameScenes(engine::World& pWorld, const GameSceneOptions& pOptions) {
  // The game's frame rate from its first frame, whichever scene it starts in (the menu sets
  // the same again when it wakes).
  pWorld.screen().setVSyncCount(0);
  pWorld.screen().setTargetFrameRate(SceneMenuScript::kFrameRate);
  UUtility::UPanelTemplates::registerAll(pWorld.resources());
  ViewThumbScript::registerTemplate(pWorld);
  pWorld.scenes().add("SceneMenu", buildSceneMenu);
  pWorld.scenes().add("SceneMap", buildSceneMap);
  pWorld.scenes().add("SceneMapDetail", buildSceneMapDetail);
  pWorld.scenes().add("SceneEnding", buildSceneEnding);
  pWorld.scenes().add("SceneHowTo", buildSceneHowTo);
  pWorld.scenes().add(SceneMyPhotosScript::kSceneName, buildSceneMyPhotos);
  pWorld.scenes().add(SceneGrownUpsScript::kSceneName, buildSceneGrownUps);
  pWorld.scenes().add(SceneGameScript::kSceneName,
                      [pOptions](engine::World& world) { buildSceneGame(world, pOptions); });
  // Photos dropped on the window become levels of "My photos" whichever scene shows.
  pWorld.createObject(S_PhotoDropScript::kObjectName).addComponent<S_PhotoDropScript>();
}

}  // namespace Assets::Scripts::AView
