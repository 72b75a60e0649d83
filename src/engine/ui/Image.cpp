// UI picture helpers.
#include "engine/ui/Image.h"

#include "engine/scene/Transform.h"

namespace engine::ui {

void Image::setNativeSize() {
  if (sprite_) transform().setSize({sprite_->rect.w, sprite_->rect.h});
}

}  // namespace engine::ui
