// Lets the pointer reach the elements of the canvas on the same object; a canvas without
// an enabled raycaster receives no pointer events.
#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui
