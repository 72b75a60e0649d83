// The how-to scene "SceneHowTo", authored as one builder: the three illustrated steps on one
// full-screen picture, whose touch returns to the menu, and the controller "SceneHowToObject".
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneHowTo(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
