// Shows the picture of a list chosen by index on its object's sprite renderer.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class USpriteChangeScript : public engine::Behaviour {
 public:
  USpriteList PSprites;

  void reflashSpriteByIndex(std::int32_t pIndex) {
    const USprite sprite = spriteAt(PSprites, pIndex);
    if (sprite && mSpriteRenderer) assignSpriteIfChanged(*mSpriteRenderer, sprite);
  }

 protected:
  void onEnable() override { mSpriteRenderer = getComponent<engine::SpriteRenderer>(); }

 private:
  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
};

}  // namespace Assets::Scripts::UUtility
