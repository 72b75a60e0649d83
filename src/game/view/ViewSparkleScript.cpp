// The sparkle's short life: a quick grow, a slow turn, a fade in its second half.
#include "game/view/ViewSparkleScript.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace Assets::Scripts::AView {

void ViewSparkleScript::update(float pDeltaTime) {
  mAge += pDeltaTime;
  const float t = std::min(mAge / kSeconds, 1.0f);
  const float grow = std::min(t * 3.0f, 1.0f);
  transform().setLocalScale({0.4f + 0.8f * grow, 0.4f + 0.8f * grow, 1.0f});
  transform().setLocalRotation(kTurnDegrees * t);
  if (auto* image = getComponent<engine::ui::Image>())
    image->setAlpha(t < 0.5f ? 1.0f : 2.0f * (1.0f - t));
  if (t >= 1.0f) world().destroy(gameObject());
}

}  // namespace Assets::Scripts::AView
