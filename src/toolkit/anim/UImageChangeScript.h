// Shows the picture of a list chosen by index on its object's image.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class UImageChangeScript : public engine::Behaviour {
 public:
  USpriteList PSprites;
  std::int32_t PSelectedIndex = 0;

  // Keeps the index and shows PSprites[pIndex] when it is in range (nothing without
  // pictures); fetches the image again, with a log line, if it was not there yet.
  void reflashImageByIndex(std::int32_t pIndex);

 protected:
  void start() override { mImage = getComponent<engine::ui::Image>(); }

 private:
  engine::Handle<engine::ui::Image> mImage;
};

}  // namespace Assets::Scripts::UUtility
