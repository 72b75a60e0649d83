// Placing by design rectangle: from top-left pixels, y down, to canvas units, y up.
#include "engine/ui/DesignLayout.h"

#include "engine/scene/GameObject.h"

namespace engine {

void placeInDesignRect(GameObject& object, float x, float y, float w, float h) {
  constexpr float kHalfWidth = kDesignWidth / 2.0f;
  constexpr float kHalfHeight = kDesignHeight / 2.0f;
  object.transform().setSize({w, h});
  object.transform().setLocalPosition(
      {x + w / 2.0f - kHalfWidth, kHalfHeight - (y + h / 2.0f), 0.0f});
}

}  // namespace engine
