// What a pointer handler receives: the pointer's screen position (pixels from the bottom-left
// corner, y up, which on a screen-space canvas are also world units), where the press began,
// the object under the pointer and the objects handling the press and the drag.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // movement since the previous event of this pointer
  bool dragging = false;
  Handle<GameObject> hovered;       // topmost raycast target under the pointer now
  Handle<GameObject> pressed;       // the object that took the press (down / click handler)
  Handle<GameObject> dragged;       // the object that takes the drag events
  Handle<GameObject> pressRaycast;  // topmost raycast target when the press began

  GameObject* hoveredObject() const { return hovered.get(); }
};

}  // namespace engine
