// Pointer to local rectangle coordinates. On a screen-space canvas world units are screen
// pixels, so the object's inverse world placement does the conversion.
#include "toolkit/lookup/CRectTransformUtil.h"

#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

engine::Vec2 CRectTransformUtil::getLocalPointFromScreenPoint(const engine::GameObject* pGameObject,
                                                              engine::Vec2 /*pScreenPoint*/,
                                                              bool pIsPlusLocalInitial) {
  if (!pGameObject) return {};
  const engine::Vec2 pointer = pGameObject->world().input().pointerPosition();
  engine::Vec2 local = pGameObject->transform().inverseTransformPoint(pointer);
  if (pIsPlusLocalInitial) local = local + pGameObject->transform().localPosition().xy();
  return local;
}

}  // namespace Assets::Scripts::UUtility
