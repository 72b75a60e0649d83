// The adapters' shared lifecycle and the camera and canvas values they set.
#include "toolkit/adapter/MAspectAdapterScript.h"

#include "engine/world/World.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

float MAspectAdapterScript::screenWidth() const {
  return static_cast<float>(world().screen().width());
}
float MAspectAdapterScript::screenHeight() const {
  return static_cast<float>(world().screen().height());
}

// Each kind divides the long side by the short one, so a more elongated screen gives a larger
// number: 1920 x 1080 in landscape and 1080 x 1920 in portrait both give about 1.78.
float MAspectAdapterScript::currentAspect() const {
  return mKind == MAspectKind::Landscape ? screenWidth() / screenHeight()
                                         : screenHeight() / screenWidth();
}

// Remembering the aspect here keeps the first GUI pass from applying the rule a second time.
void MAspectAdapterScript::start() {
  mLastScreenAspect = currentAspect();
  adjustScreen(mLastScreenAspect);
}

void MAspectAdapterScript::onGUI() {
  if (!IsRejustedOnGUI) return;
  const float aspect = currentAspect();
  // A resize that keeps the ratio, such as 1280 x 720 to 1920 x 1080, stops here.
  if (aspect == mLastScreenAspect) return;
  // Stored before the calls below, so lastScreenAspect() already returns the new value inside
  // adjustScreen() and onAspectChanged().
  mLastScreenAspect = aspect;
  adjustScreen(aspect);
  onAspectChanged();
}

void MAspectAdapterScript::setViewport(engine::RectF pViewport) const {
  if (engine::Camera* camera = engine::Camera::main(world())) camera->setViewport(pViewport);
}

void MAspectAdapterScript::setOrthographicSize(float pSize) const {
  if (engine::Camera* camera = engine::Camera::main(world())) camera->setOrthographicSize(pSize);
}

void MAspectAdapterScript::setMatch(float pMatchWidthOrHeight) const {
  if (auto* scaler = UGetChildUtil::getComponent<engine::ui::CanvasScaler>(&gameObject())) {
    scaler->setMatchWidthOrHeight(pMatchWidthOrHeight);
  }
}

}  // namespace Assets::Scripts::UUtility
