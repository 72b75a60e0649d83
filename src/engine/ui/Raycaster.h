// Finds the UI elements under a screen point: every enabled graphic with raycasting on,
// on an active object of a canvas with an enabled GraphicRaycaster, not under a group
// alpha that blocks raycasts, whose rectangle holds the point. Topmost first: canvases by
// sorting order, then later-drawn (later in the tree) before earlier.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

namespace ui {

class Graphic;

struct RaycastHit {
  Graphic* graphic;
  GameObject* object;
};

std::vector<RaycastHit> raycastAll(const World& world, Vec2 screenPoint);
// The topmost hit, or null.
GameObject* raycastTop(const World& world, Vec2 screenPoint);

}  // namespace ui
}  // namespace engine
