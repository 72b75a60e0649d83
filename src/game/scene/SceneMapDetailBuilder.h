// The category detail scene "SceneMapDetail", authored as one builder: the big map, the
// category's title, the thumbnail group, the marker, the return button, the toast panel and
// the controller "SceneMapDetailObject". The thumbnails come from "PrefabObject/ViewThumb".
#pragma once

namespace engine {
class World;
}

namespace Assets::Scripts::AView {

void buildSceneMapDetail(engine::World& pWorld);

}  // namespace Assets::Scripts::AView
