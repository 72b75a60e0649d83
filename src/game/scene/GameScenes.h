// The game's scenes, registered with the engine in one call, and the settings they are
// built with (the development buttons only with --dev).
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

struct GameSceneOptions {
  bool mIsDevelopment = false;  // the puzzle scene's "Button (0)" and "Button (1)"
};

// Registers every game scene and the shared panel templates they use, sets the game's frame
// rate, and makes the listener that turns dropped photos into levels (S_PhotoDropScript).
void registerGameScenes(engine::World& pWorld, const GameSceneOptions& pOptions);

}  // namespace Assets::Scripts::AView
