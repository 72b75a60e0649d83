// A sprite: a rectangle of a texture (pixels, origin at the texture's bottom-left corner,
// y up) with a pivot (0..1 within the rectangle) and a pixels-per-unit size for world use.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Texture.h"

namespace engine {

struct Sprite {
  std::shared_ptr<const Texture> texture;
  RectF rect;  // bottom-left origin
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  // The rectangle is clipped to the texture; null (with an error logged) without a texture
  // or when nothing of the rectangle lies on it.
  static std::shared_ptr<const Sprite> create(std::shared_ptr<const Texture> texture, RectF rect,
                                              Vec2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = 100.0f);
  // The whole texture.
  static std::shared_ptr<const Sprite> whole(std::shared_ptr<const Texture> texture,
                                             Vec2 pivot = {0.5f, 0.5f});
  // The same rectangle with a top-left origin, as DrawSprite wants it.
  RectF sourceTopLeft() const;
};

}  // namespace engine
