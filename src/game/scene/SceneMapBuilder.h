// The continent map scene "SceneMap", authored as one builder: the world map, the six
// category buttons on their spots, the four lock pictures, the return button, the toast panel.
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneMap(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
