// The pointer's current position in the local rectangle coordinates of a UI object (origin
// at its pivot), optionally offset by the object's own local position.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Assets::Scripts::UUtility {

class CRectTransformUtil {
 public:
  // Reads the pointer from the world's input, not pScreenPoint (kept for callers that pass
  // the press position); (0, 0) for a null object.
  static engine::Vec2 getLocalPointFromScreenPoint(const engine::GameObject* pGameObject,
                                                   engine::Vec2 pScreenPoint,
                                                   bool pIsPlusLocalInitial);
};

}  // namespace Assets::Scripts::UUtility
