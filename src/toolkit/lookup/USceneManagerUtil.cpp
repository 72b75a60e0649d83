// Scene-list operations on the current world through USceneUtil's per-scene lookups.
#include "toolkit/lookup/USceneManagerUtil.h"

#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/World.h"
#include "toolkit/lookup/USceneUtil.h"

namespace Assets::Scripts::UUtility {

// Both operations take a copy of the loaded scene names and treat the final entry as the last
// scene; without a world they do nothing.
void USceneManagerUtil::raycasterDisableAll_ExceptLastScene() {
  engine::World* world = engine::World::current();
  if (!world) return;
  const std::vector<std::string> scenes = world->loadedScenes();
  // Written as i + 1 < size() because size() - 1 would wrap on an empty list; with one scene the
  // body never runs.
  for (std::size_t i = 0; i + 1 < scenes.size(); ++i) {
    if (auto* raycaster =
            USceneUtil::getRootComponentFromScene<engine::ui::GraphicRaycaster>(scenes[i], "Canvas"))
      raycaster->setEnabled(false);
  }
}

void USceneManagerUtil::activeLastScene() {
  engine::World* world = engine::World::current();
  if (!world) return;
  const std::vector<std::string> scenes = world->loadedScenes();
  // back() needs a non-empty list, so with no scenes the active scene stays as it was.
  if (!scenes.empty()) world->setActiveScene(scenes.back());
}

}  // namespace Assets::Scripts::UUtility
