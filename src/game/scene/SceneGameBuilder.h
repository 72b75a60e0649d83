// The puzzle scene "SceneGame", authored as one builder: the root canvas with the background,
// the board "GroupImage" and its 20 slots, the buttons, the hint overlay, the toast and
// dialog panels, and the top-level controller "SceneGameObject" and banner singleton.
#pragma once

#include "game/scene/GameScenes.h"

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneGame(engine::World& pWorld, const GameSceneOptions& pOptions);

}  // namespace Assets::Scripts::AView
