// The hint overlay: its picture, show and hide.
#include "game/panel/PanelViewHintScript.h"

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::AView::Panel {

// Looks the overlay's group up once on waking and keeps it in a handle that the other methods work
// through. While that handle is empty they do nothing, and isShown() reads false. Setting the
// picture never changes whether the overlay shows.
void PanelViewHintScript::awake() {
  mGameGroupBack = UUtility::UGetChildUtil::getChildGameObject(&gameObject(), kGroupBackName);
}

void PanelViewHintScript::setViewHint(const std::shared_ptr<const engine::Texture>& pTexture2D) {
  if (!mGameGroupBack || !pTexture2D) return;
  engine::GameObject* image =
      UUtility::UGetChildUtil::getChildGameObject(mGameGroupBack.get(), kImageViewHintName);
  auto* element = image ? image->getComponent<engine::ui::Image>() : nullptr;
  if (!element) return;
  // The rectangle covers the whole texture in its own pixels: one of 480 x 640 gives {0, 0, 480,
  // 640}.
  element->setSprite(engine::Sprite::create(
      pTexture2D,
      {0.0f, 0.0f, static_cast<float>(pTexture2D->width), static_cast<float>(pTexture2D->height)},
      {0.0f, 0.0f}));
}

void PanelViewHintScript::show() {
  if (mGameGroupBack) mGameGroupBack->setActive(true);
}

void PanelViewHintScript::OnPointerDown_Hide(engine::PointerEventData& /*pBaseEventData*/) {
  if (mGameGroupBack) mGameGroupBack->setActive(false);
}

bool PanelViewHintScript::isShown() const { return mGameGroupBack && mGameGroupBack->activeSelf(); }

}  // namespace Assets::Scripts::AView::Panel
