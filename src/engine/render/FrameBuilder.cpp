// Draw-list building: canvas and world coordinates (y up) to design pixels (y down).
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.78f;

struct Placement {
  RectF dest;        // design pixels, y down, unrotated box around the centre
  float rotation;    // clockwise degrees
  float scale;       // vertical world scale, for font sizes
};

Placement place(const Transform& t, float screenHeight) {
  const Affine2 m = t.worldMatrix();
  const RectF r = t.localRect();
  const Vec2 centre = m.apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  const Vec2 s = m.scale();
  const float w = r.w * s.x, h = r.h * s.y;
  return {{centre.x - w * 0.5f, screenHeight - centre.y - h * 0.5f, w, h}, -m.rotationDegrees(), s.y};
}

RectF fitAspect(RectF box, float aspect) {
  if (aspect <= 0.0f || box.h <= 0.0f) return box;
  if (box.w / box.h > aspect) {
    const float w = box.h * aspect;
    return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
  }
  const float h = box.w / aspect;
  return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

void drawUi(const GameObject& o, float alpha, float screenHeight, DrawList& out) {
  if (!o.activeSelf()) return;
  if (const auto* group = o.getComponent<ui::CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
  }
  if (alpha <= 0.0f) return;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Component* c = o.componentAt(i);
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const ui::Image*>(c)) {
      Color color = image->color();
      color.a *= alpha;
      if (color.a <= 0.0f) continue;
      if (const auto* button = o.getComponent<ui::Button>(); button && button->isPressed()) {
        color.r *= kPressedShade;
        color.g *= kPressedShade;
        color.b *= kPressedShade;
      }
      const Placement p = place(o.transform(), screenHeight);
      const auto& sprite = image->sprite();
      if (sprite && sprite->texture) {
        RectF dest = p.dest;
        if (image->preserveAspect() && sprite->rect.h > 0.0f) dest = fitAspect(dest, sprite->rect.w / sprite->rect.h);
        out.items.emplace_back(DrawSprite{sprite->texture, sprite->sourceTopLeft(), dest, p.rotation, color});
      } else {
        out.items.emplace_back(DrawRect{p.dest, p.rotation, color});
      }
    } else if (const auto* text = dynamic_cast<const ui::Text*>(c)) {
      Color color = text->color();
      color.a *= alpha;
      if (color.a <= 0.0f || text->text().empty()) continue;
      const Placement p = place(o.transform(), screenHeight);
      out.items.emplace_back(DrawText{text->displayText(), p.dest,
                                      static_cast<float>(text->fontSize()) * p.scale, text->alignment(), color});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) drawUi(*o.child(i), alpha, screenHeight, out);
}

void findCanvases(GameObject& o, std::vector<ui::Canvas*>& out) {
  if (!o.activeSelf()) return;
  if (auto* c = o.getComponent<ui::Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) findCanvases(*o.child(i), out);
}

}  // namespace

void buildDrawList(World& world, DrawList& out) {
  out.items.clear();
  out.clear = {0.0f, 0.0f, 0.0f, 1.0f};
  const float screenHeight = static_cast<float>(world.screen().height());
  std::vector<ui::Canvas*> canvases;
  for (std::size_t i = 0; i < world.rootCount(); ++i) findCanvases(*world.root(i), canvases);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (const ui::Canvas* canvas : canvases) drawUi(canvas->gameObject(), 1.0f, screenHeight, out);
}

}  // namespace engine
