// Tween factories for the engine's animatable values.
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

// The key is the address of the Tracked part, so code that looks a tween up by target must pass
// that same address. A negative or NaN duration becomes 0.
Tween::Tween(Tracked& target, float duration)
    : token_(target.lifeToken()), key_(&target), duration_(duration > 0.0f ? duration : 0.0f) {}

void Tween::begin() {
  if (targetAlive() && onBegin_) onBegin_();
}

void Tween::step(float progress) {
  if (targetAlive() && onStep_) onStep_(applyEase(ease_, progress));
}

Tween Tween::custom(Tracked& target, std::function<float()> read, std::function<void(float)> write,
                    float to, float duration) {
  Tween t(target, duration);
  // Shared by both closures: begin stores the start value and step reads it. Copies of the tween
  // share it too. From 0.2 to 1, an eased 0.5 writes 0.6.
  auto from = std::make_shared<float>(0.0f);
  t.onBegin_ = [from, read = std::move(read)] { *from = read(); };
  t.onStep_ = [from, to, write = std::move(write)](float e) { write(*from + (to - *from) * e); };
  return t;
}

Tween Tween::fadeGroup(ui::CanvasGroup& group, float to, float duration) {
  // The raw pointer is used only inside the closures, which begin() and step() skip once the
  // target's token has expired.
  ui::CanvasGroup* g = &group;
  return custom(
      group, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, to, duration);
}

Tween Tween::fadeGraphic(ui::Graphic& graphic, float to, float duration) {
  ui::Graphic* g = &graphic;
  return custom(
      graphic, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, to, duration);
}

Tween Tween::fadeMaterial(Material& material, float to, float duration) {
  Material* m = &material;
  return custom(
      material, [m] { return m->color.a; }, [m](float a) { m->color.a = a; }, to, duration);
}

Tween Tween::typeText(ui::Text& element, std::string text, float duration) {
  Tween t(element, duration);
  t.ease_ = Ease::Linear;
  ui::Text* e = &element;
  // Counted once, and before `text` is moved into the closure below.
  const std::size_t total = ui::RichText::visibleLength(text);
  t.onBegin_ = [e] { e->setText(""); };
  t.onStep_ = [e, total, text = std::move(text)](float p) {
    // With 10 visible characters, p = 0.3 shows 3. The small addition keeps a product just under a
    // whole number from losing a character.
    const auto shown = static_cast<std::size_t>(std::floor(p * static_cast<float>(total) + 1e-4f));
    e->setText(p >= 1.0f ? text : ui::RichText::prefix(text, shown < total ? shown : total));
  };
  return t;
}

}  // namespace engine
