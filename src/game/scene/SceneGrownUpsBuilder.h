// The grown-ups' corner "SceneGrownUps", authored as one builder: a panel of settings a parent
// reads (language, volumes, voice, full screen, difficulty, progress reset) under a title, the
// return button, the yes/no dialog for the reset and the toast.
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneGrownUps(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
