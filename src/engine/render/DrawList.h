// One frame's drawing, built by the scene each frame and drawn by a backend. Coordinates are
// design pixels of the 480 x 800 layout with the origin at the top-left corner and y down;
// items are in back-to-front order.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
};

struct RectF {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool operator==(const RectF&) const = default;
};

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A picture (or a part of it) stretched over `dest`, rotated clockwise about the centre of
// `dest` and tinted by `color` (multiplied; alpha included).
struct DrawSprite {
  std::shared_ptr<const Texture> image;
  RectF source;  // pixels of the image, origin top-left
  RectF dest;
  float rotationDegrees = 0.0f;
  Color color;
  bool operator==(const DrawSprite&) const = default;
};

// A plain box of colour.
struct DrawRect {
  RectF dest;
  float rotationDegrees = 0.0f;
  Color color;
  bool operator==(const DrawRect&) const = default;
};

// UTF-8 text laid out inside `box` with the given alignment; lines break at '\n' and wrap
// at the box width. The backend picks a face that has the glyphs (Latin or CJK).
struct DrawText {
  std::string utf8;
  RectF box;
  float fontSize = 24.0f;
  TextAlign align = TextAlign::UpperLeft;
  Color color;
  bool operator==(const DrawText&) const = default;
};

using DrawItem = std::variant<DrawSprite, DrawRect, DrawText>;

struct DrawList {
  Color clear{0.0f, 0.0f, 0.0f, 1.0f};
  std::vector<DrawItem> items;
  // Equal lists draw the same pixels (pictures compare by identity), so a backend may
  // skip drawing a frame that equals the one on screen.
  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
