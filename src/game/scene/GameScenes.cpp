// Registration of the game's scenes.
#include "game/scene/GameScenes.h"

#include "engine/world/World.h"
#include "game/scene/SceneGameBuilder.h"
#include "game/scene/SceneGameScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

void registerGameScenes(engine::World& pWorld, const GameSceneOptions& pOptions) {
  UUtility::UPanelTemplates::registerAll(pWorld.resources());
  pWorld.scenes().add(SceneGameScript::kSceneName,
                      [pOptions](engine::World& world) { buildSceneGame(world, pOptions); });
}

}  // namespace Assets::Scripts::AView
