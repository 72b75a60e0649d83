// The ending scene "SceneEnding", authored as one builder: the picture whose touch skips the
// typing, the typed text "TextEnd", the fading return button and "SceneEndingObject".
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneEnding(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
