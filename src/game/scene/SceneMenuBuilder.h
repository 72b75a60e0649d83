// The menu scene "SceneMenu", authored as one builder: background, title, the six buttons,
// the version, the toast panel, the controller "SceneMenuObject" and the two audio singletons.
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneMenu(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
