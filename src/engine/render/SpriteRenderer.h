// Draws a sprite in world space: its pixel rectangle at `pixelsPerUnit`, placed so that the
// sprite's pivot sits at the object's position, tinted by its colour.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_;
};

}  // namespace engine
