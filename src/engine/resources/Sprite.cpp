// Sprites cut from textures.
#include "engine/resources/Sprite.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

// Cuts a sprite out of a shared texture. Both ways of making one end here: whole() passes a
// rectangle covering the full picture, and other callers pass their own part. The stored rectangle
// keeps its bottom-left origin, and sourceTopLeft() flips it when a drawing needs rows counted
// from the top.
std::shared_ptr<const Sprite> Sprite::create(std::shared_ptr<const Texture> texture, RectF rect,
                                             Vec2 pivot, float pixelsPerUnit) {
  if (!texture) {
    Log::error("Sprite::create: no texture");
    return nullptr;
  }
  const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
  // The corners are clamped rather than the size, so an overhanging rectangle shrinks: with width
  // 100, x = -10 and w = 30 give 0 to 20.
  const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
  const float x1 = std::clamp(rect.x + rect.w, 0.0f, w), y1 = std::clamp(rect.y + rect.h, 0.0f, h);
  if (x1 <= x0 || y1 <= y0) {
    Log::error("Sprite::create: the rectangle lies outside the texture '" + texture->path + "'");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = {x0, y0, x1 - x0, y1 - y0};
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->name = sprite->texture->path;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::whole(std::shared_ptr<const Texture> texture, Vec2 pivot) {
  if (!texture) return nullptr;
  // The size is read before the texture is moved away below.
  const RectF all{0.0f, 0.0f, static_cast<float>(texture->width),
                  static_cast<float>(texture->height)};
  return create(std::move(texture), all, pivot);
}

RectF Sprite::sourceTopLeft() const {
  const float h = texture ? static_cast<float>(texture->height) : 0.0f;
  // With height 100, y = 10 and h = 30 the top row is 60.
  return {rect.x, h - rect.y - rect.h, rect.w, rect.h};
}

}  // namespace engine
