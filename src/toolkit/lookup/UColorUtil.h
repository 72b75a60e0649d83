// Colour and alpha changes of UI graphics (images, texts) and world-space sprites, each
// touching only the channels it names; a null element is ignored.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "library/math/CRandomUtil.h"

namespace Assets::Scripts::UUtility {

class UColorUtil {
 public:
  static void setAlpha(engine::ui::Graphic* pGraphic, float pAlpha) {
    if (pGraphic) pGraphic->setColor(getNewColor(pGraphic->color(), pAlpha));
  }
  static void setColor(engine::ui::Graphic* pGraphic, float pFace_Red, float pFace_Green,
                       float pFace_Blue) {
    if (pGraphic) pGraphic->setColor({pFace_Red, pFace_Green, pFace_Blue, pGraphic->color().a});
  }
  static void setColor(engine::ui::Graphic* pGraphic, float pRGB) {
    setColor(pGraphic, pRGB, pRGB, pRGB);
  }

  static void setAlpha(engine::SpriteRenderer* pSpriteRenderer, float pAlpha) {
    if (pSpriteRenderer) pSpriteRenderer->setColor(getNewColor(pSpriteRenderer->color(), pAlpha));
  }
  static void setColor(engine::SpriteRenderer* pSpriteRenderer, float pFace_Red, float pFace_Green,
                       float pFace_Blue) {
    if (pSpriteRenderer) {
      pSpriteRenderer->setColor({pFace_Red, pFace_Green, pFace_Blue, pSpriteRenderer->color().a});
    }
  }

  static engine::Color getNewColor(engine::Color pOldColor, float pAlpha) {
    pOldColor.a = pAlpha;
    return pOldColor;
  }
  // Red, green, blue drawn in that order from the shared generator, each in [0, 1); alpha 1.
  static engine::Color getRandomColor() {
    const float r = CUtility::CRandomUtil::getFloat(0.0f, 1.0f);
    const float g = CUtility::CRandomUtil::getFloat(0.0f, 1.0f);
    const float b = CUtility::CRandomUtil::getFloat(0.0f, 1.0f);
    return {r, g, b, 1.0f};
  }
};

}  // namespace Assets::Scripts::UUtility
