// Template copies moved to the origin after their builder has run.
#include "toolkit/lifetime/UTemplateCopy.h"

namespace Assets::Scripts::UUtility {

namespace {

// Null passes straight through, so a failed instantiate reaches the caller as null. Only position
// and rotation are overwritten; size and the rest stay as the template set them.
engine::GameObject* placedAtOrigin(engine::GameObject* pMade) {
  if (pMade) {
    pMade->transform().setPosition({0.0f, 0.0f, 0.0f});
    pMade->transform().setLocalRotation(0.0f);
  }
  return pMade;
}

}  // namespace

engine::GameObject* UTemplateCopy::atOrigin(engine::World& pWorld, std::string_view pPrefabPath) {
  return placedAtOrigin(pWorld.instantiate(pPrefabPath));
}

// The name is taken by value and moved on into the new object's creation.
engine::GameObject* UTemplateCopy::atOrigin(
    engine::World& pWorld, std::string pName,
    const engine::Resources::TemplateBuilder& pPrefabObject) {
  return placedAtOrigin(pWorld.instantiate(pPrefabObject, std::move(pName)));
}

}  // namespace Assets::Scripts::UUtility
