// A UI picture: a sprite stretched over the object's rectangle and tinted by its colour;
// without a sprite it is a plain box of its colour.
#pragma once

#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(std::shared_ptr<const Sprite> sprite)
      : Graphic(true), sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // Keeps the sprite's proportions inside the rectangle (centred) instead of stretching it.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }
  // Sizes the rectangle to the sprite's pixel size.
  void setNativeSize();

 private:
  std::shared_ptr<const Sprite> sprite_;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
