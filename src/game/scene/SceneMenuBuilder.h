// The menu scene "SceneMenu", authored as one builder: background, title, the six buttons,
// the version, the toast panel, the controller "SceneMenuObject" and the two audio singletons.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneMenu(engine::World& pWorld);
// Every picture the menu's build loads, so that a start in the menu can decode them ahead
// while the window opens.
std::vector<std::string> sceneMenuPictures();

}  // namespace Assets::Scripts::AView
