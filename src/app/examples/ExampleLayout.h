// Building blocks shared by the example scenes: a root canvas over the 480 x 800 layout
// with a background and a caption, objects placed by their design rectangle (top-left
// origin, y down), texts and labelled buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DesignLayout.h"
#include "engine/ui/Text.h"

namespace app::examples {

inline constexpr float kLayoutWidth = static_cast<float>(engine::kDesignWidth);
inline constexpr float kLayoutHeight = static_cast<float>(engine::kDesignHeight);
inline constexpr engine::Color kInk{0.22f, 0.16f, 0.10f, 1.0f};

// "Canvas" with scaler and raycaster, a plain background and the scene's title on top.
engine::GameObject& exampleCanvas(engine::World& world, const std::string& title,
                                  const std::string& hint);
// Moves an object to a design rectangle of its parent (a full-layout object).
void place(engine::GameObject& object, float x, float y, float w, float h);
engine::GameObject& placed(engine::GameObject& parent, const std::string& name, float x, float y,
                           float w, float h);
engine::ui::Text& label(engine::GameObject& object, std::string text, int size,
                        engine::Color color = kInk);
// A pill button with a white caption that runs `onClick`.
engine::GameObject& pillButton(engine::GameObject& parent, const std::string& name,
                               const std::string& caption, float x, float y,
                               std::function<void()> onClick);

// A picture painted in memory, pixel by pixel (x right, y down), for the examples that
// need shapes the content does not have (a figure, a joystick ring).
std::shared_ptr<const engine::Sprite> paintedSprite(
    int width, int height, const std::function<engine::Color(int x, int y)>& paint,
    const std::string& name);

}  // namespace app::examples
