// Builds the scene "SceneMyPhotos": the grown-ups' list of the player's photos.
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneMyPhotos(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
