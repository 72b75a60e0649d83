// What a script sees of a scene: an object's rectangle in design pixels (top-left origin,
// y down, as script coordinates are), and the whole tree as text for `dump`: one line per
// object with its path, active flag, components, rectangle and text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class World;

// The bounding box of the object's UI rectangle on the screen, in design pixels.
RectF designRect(const GameObject& object);

// The centre of the active object at a "/"-path, in design pixels; none when nothing is there.
std::optional<std::pair<float, float>> designCentre(const World& world, std::string_view path);

// Lines like:  /Canvas/ButtonPlay active [Image,Button] rect 190 520 100 60 text "Play"
std::string dumpScene(const World& world);

}  // namespace engine
