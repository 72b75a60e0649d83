// Choosing an image's picture by index.
#include "toolkit/anim/UImageChangeScript.h"

#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

void UImageChangeScript::reflashImageByIndex(std::int32_t pIndex) {
  if (PSprites.empty()) return;
  // Stored before the lookup, so an index out of range is still kept while the picture stays; an
  // empty list leaves the old index.
  PSelectedIndex = pIndex;
  if (!mImage) {
    ULog::d("re-point Image");
    mImage = getComponent<engine::ui::Image>();
  }
  const USprite sprite = spriteAt(PSprites, pIndex);
  if (sprite && mImage) assignSpriteIfChanged(*mImage, sprite);
}

}  // namespace Assets::Scripts::UUtility
