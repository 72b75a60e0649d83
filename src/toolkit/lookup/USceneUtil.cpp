// Scene loading and scene-level lookups on the current world.
#include "toolkit/lookup/USceneUtil.h"

#include "engine/render/Camera.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

// Every function here asks for the current world on each call and falls back to doing nothing, an
// empty result or the unchanged point when there is none. Root lookups by name run over the list
// that sceneRoots builds.
void USceneUtil::loadScene(const std::string& pSceneName) {
  if (engine::World* world = engine::World::current()) world->loadScene(pSceneName);
}

engine::Vec3 USceneUtil::ScreenToWorldPoint(engine::Vec3 pVector3) {
  engine::World* world = engine::World::current();
  const engine::Camera* camera = world ? engine::Camera::main(*world) : nullptr;
  return camera ? camera->screenToWorldPoint(pVector3) : pVector3;
}

std::vector<engine::GameObject*> USceneUtil::sceneRoots(std::string_view pScene) {
  std::vector<engine::GameObject*> out;
  engine::World* world = engine::World::current();
  if (!world || pScene.empty()) return out;
  const bool persistent = pScene == engine::World::kPersistentSceneName;
  // Only two names get past this point: the persistent scene's and the active scene's.
  if (!persistent && pScene != world->activeSceneName()) return out;
  for (std::size_t i = 0; i < world->rootCount(); ++i) {
    engine::GameObject* root = world->root(i);
    // The world keeps both kinds of root in one list, so the persistence flag must match the scene
    // asked for; roots already waiting to be destroyed are left out.
    if (world->isPersistent(*root) == persistent && !root->isDestroyPending()) out.push_back(root);
  }
  return out;
}

engine::GameObject* USceneUtil::getRootGameObjectFromScene(std::string_view pScene,
                                                           std::string_view pGameObjectName) {
  for (engine::GameObject* root : sceneRoots(pScene)) {
    if (root->name() == pGameObjectName) return root;
  }
  return nullptr;
}

}  // namespace Assets::Scripts::UUtility
