// Top-of-scene lookups through the current world.
#include "toolkit/lookup/UGetUtil.h"

#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

// Both lookups fetch the current world anew on each call and hand the name to it, differing only
// in whether inactive objects can be found.
engine::GameObject* UGetUtil::getGameObject(std::string_view pName) {
  engine::World* world = engine::World::current();
  return world ? world->find(pName) : nullptr;
}

engine::GameObject* UGetUtil::findInActiveObjectByName(std::string_view pName) {
  engine::World* world = engine::World::current();
  return world ? world->findIncludingInactive(pName) : nullptr;
}

}  // namespace Assets::Scripts::UUtility
