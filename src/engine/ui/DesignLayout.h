// The design layout every scene is authored in: 480 x 800 portrait pixels, x right and y down
// from the top-left corner, and the placing of an object by its rectangle there. The one place
// both are stated: the screen, the canvas scaler, the window, scripts and every scene's layout
// take them from here; backends letterbox the layout into any window.
#pragma once

namespace engine {

class GameObject;

inline constexpr int kDesignWidth = 480;
inline constexpr int kDesignHeight = 800;

// Gives the object the UI size w x h and the local position that puts it on the design
// rectangle (x, y, w, h), inside a parent whose origin is the design screen's centre (a
// screen-space canvas).
void placeInDesignRect(GameObject& object, float x, float y, float w, float h);

}  // namespace engine
