// Draw-list building: canvas and world coordinates (y up) to design pixels (y down).
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Turns the object tree into a flat list of draw commands in which later items cover earlier ones.
// buildDrawList empties the list, has drawWorld collect, sort and place the renderers through the
// main camera, lays the viewport bars over them, then sends each canvas through drawUi. That order
// of calls is the layering, so swapping steps changes what is visible. Both passes work out a
// box's centre with y up and flip it against the screen height.
constexpr float kPressedShade = 0.78f;

struct Placement {
  RectF dest;      // design pixels, y down, unrotated box around the centre
  float rotation;  // clockwise degrees
  float scale;     // vertical world scale, for font sizes
};

// Only the centre goes through the full matrix; the size takes just the scale, as the rotation
// travels separately. With a screen height of 1080, a 50 x 20 box centred at (100, 200) gets its
// top left corner at (75, 870). The angle is negated because flipping y reverses the direction of
// turning.
Placement place(const Transform& t, float screenHeight) {
  const Affine2 m = t.worldMatrix();
  const RectF r = t.localRect();
  const Vec2 centre = m.apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  const Vec2 s = m.scale();
  const float w = r.w * s.x, h = r.h * s.y;
  return {
      {centre.x - w * 0.5f, screenHeight - centre.y - h * 0.5f, w, h}, -m.rotationDegrees(), s.y};
}

// Shrinks one side and centres the result. A 200 x 100 box with aspect 1 becomes 100 x 100, moved
// right by 50; a 100 x 100 box with aspect 2 becomes 100 x 50, moved down by 25. A zero aspect or
// height returns the box unchanged and so avoids dividing by zero.
RectF fitAspect(RectF box, float aspect) {
  if (aspect <= 0.0f || box.h <= 0.0f) return box;
  if (box.w / box.h > aspect) {
    const float w = box.h * aspect;
    return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
  }
  const float h = box.w / aspect;
  return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

// The alpha is passed by value, so a group fades its own object and descendants but not its
// siblings: 0.5 inside 0.5 draws at 0.25. An inactive object or a zero product cuts off the whole
// subtree.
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
      // The button is looked up on the image's own object, so a press does not darken images on
      // child objects.
      if (const auto* button = o.getComponent<ui::Button>(); button && button->isPressed()) {
        color.r *= kPressedShade;
        color.g *= kPressedShade;
        color.b *= kPressedShade;
      }
      const Placement p = place(o.transform(), screenHeight);
      const auto& sprite = image->sprite();
      if (sprite && sprite->texture) {
        RectF dest = p.dest;
        if (image->preserveAspect() && sprite->rect.h > 0.0f)
          dest = fitAspect(dest, sprite->rect.w / sprite->rect.h);
        out.items.emplace_back(
            DrawSprite{sprite->texture, sprite->sourceTopLeft(), dest, p.rotation, color});
      } else {
        out.items.emplace_back(DrawRect{p.dest, p.rotation, color});
      }
    } else if (const auto* text = dynamic_cast<const ui::Text*>(c)) {
      Color color = text->color();
      color.a *= alpha;
      if (color.a <= 0.0f || text->text().empty()) continue;
      const Placement p = place(o.transform(), screenHeight);
      out.items.emplace_back(DrawText{text->displayText(), p.dest,
                                      static_cast<float>(text->fontSize()) * p.scale,
                                      text->alignment(), color});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) drawUi(*o.child(i), alpha, screenHeight, out);
}

// Stops at the topmost enabled canvas of a branch: drawUi walks its whole subtree, so listing a
// nested canvas too would draw its elements twice. A disabled canvas does not stop the search.
void findCanvases(GameObject& o, std::vector<ui::Canvas*>& out) {
  if (!o.activeSelf()) return;
  if (auto* c = o.getComponent<ui::Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) findCanvases(*o.child(i), out);
}

struct WorldItem {
  const Renderer* renderer;
  std::size_t layer;
  std::size_t sequence;
};

void findRenderers(const GameObject& o, const std::vector<std::string>& layers,
                   std::vector<WorldItem>& out) {
  if (!o.activeSelf()) return;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const auto* r = dynamic_cast<const Renderer*>(o.componentAt(i));
    if (!r || !r->enabled()) continue;
    const auto at = std::find(layers.begin(), layers.end(), r->sortingLayerName());
    const auto fallback = std::find(layers.begin(), layers.end(), "Default");
    // An unlisted layer name takes the index of "Default". If that is not listed either, the index
    // equals the layer count and the renderer sorts after the listed layers.
    const auto layer = at != layers.end() ? at : fallback;
    out.push_back({r, static_cast<std::size_t>(layer - layers.begin()), out.size()});
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) findRenderers(*o.child(i), layers, out);
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A box of `w` x `h` world units whose point (px, py) (0..1) sits at the object's position.
Placement placeWorld(const Camera& camera, const Transform& t, float w, float h, Vec2 pivot,
                     float screenHeight) {
  const Affine2 m = t.worldMatrix();
  // The offset from pivot to centre is applied in local units, before the matrix, so the box turns
  // and scales around its pivot. With w = 2 and pivot.x = 0 the centre lies 1 local unit to the
  // right of the pivot.
  const Vec2 centre = m.apply({(0.5f - pivot.x) * w, (0.5f - pivot.y) * h});
  const Vec2 s = m.scale();
  const float ppu = camera.pixelsPerUnit();
  const Vec3 screen = camera.worldToScreenPoint({centre.x, centre.y, 0.0f});
  const float pw = w * s.x * ppu, ph = h * s.y * ppu;
  return {{screen.x - pw * 0.5f, screenHeight - screen.y - ph * 0.5f, pw, ph},
          -m.rotationDegrees(),
          s.y * ppu};
}

void drawWorld(const World& world, const Camera& camera, float screenHeight, DrawList& out) {
  std::vector<WorldItem> items;
  for (std::size_t i = 0; i < world.rootCount(); ++i)
    findRenderers(*world.root(i), world.sortingLayers(), items);
  // The sort is stable, so renderers with equal layer and order keep the tree order they were
  // collected in.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.renderer->sortingOrder() < b.renderer->sortingOrder();
  });
  for (const WorldItem& item : items) {
    const GameObject& o = item.renderer->gameObject();
    if (const auto* sr = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
      const auto& sprite = sr->sprite();
      if (!sprite || !sprite->texture || sr->color().a <= 0.0f) continue;
      const float w = sprite->rect.w / sprite->pixelsPerUnit,
                  h = sprite->rect.h / sprite->pixelsPerUnit;
      const Placement p = placeWorld(camera, o.transform(), w, h, sprite->pivot, screenHeight);
      out.items.emplace_back(
          DrawSprite{sprite->texture, sprite->sourceTopLeft(), p.dest, p.rotation, sr->color()});
    } else if (const auto* mr = dynamic_cast<const MeshRenderer*>(item.renderer)) {
      // A text mesh replaces the quad altogether: when it is disabled, empty or transparent, this
      // renderer draws nothing.
      if (const auto* tm = o.getComponent<TextMesh>()) {
        const Color color = times(tm->color(), mr->material().color);
        if (color.a <= 0.0f || tm->text().empty() || !tm->enabled()) continue;
        // Glyph height in world units: size 24 at 0.05 gives 1.2. Two lines make a box 1.2 * 2 *
        // 1.25 = 3 units tall.
        const float glyph = static_cast<float>(tm->fontSize()) * tm->characterSize();
        const auto lines =
            1.0f + static_cast<float>(std::count(tm->text().begin(), tm->text().end(), '\n'));
        // The anchor point of the text's box sits at the object's position.
        const int column = static_cast<int>(tm->anchor()) % 3,
                  row = static_cast<int>(tm->anchor()) / 3;
        const Vec2 pivot{static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
        const float boxW =
            static_cast<float>(world.screen().width()) * 2.0f / camera.pixelsPerUnit();
        const Placement p =
            placeWorld(camera, o.transform(), boxW, glyph * lines * 1.25f, pivot, screenHeight);
        out.items.emplace_back(DrawText{tm->text(), p.dest, glyph * p.scale, tm->anchor(), color});
      } else {
        const Color color = mr->material().color;
        if (color.a <= 0.0f) continue;
        const Vec2 q = mr->quadSize();
        const Placement p = placeWorld(camera, o.transform(), q.x, q.y, {0.5f, 0.5f}, screenHeight);
        out.items.emplace_back(DrawRect{p.dest, p.rotation, color});
      }
    }
  }
}

// Outside the camera's viewport the screen keeps the clear colour: bars drawn over the world
// (the UI, drawn later, still covers the whole screen).
void drawViewportBars(const Camera& camera, float screenWidth, float screenHeight, Color clear,
                      DrawList& out) {
  // The viewport is in fractions of the screen with y up. On an 800 x 600 screen, (0, 0.125, 1,
  // 0.75) gives top 75 and height 450, so bars of 75 pixels lie above and below, and the side bars
  // have no width and are skipped.
  const RectF v = camera.viewport();
  const float left = v.x * screenWidth, width = v.w * screenWidth;
  const float top = screenHeight - (v.y + v.h) * screenHeight, height = v.h * screenHeight;
  const RectF bars[] = {{0.0f, 0.0f, left, screenHeight},
                        {left + width, 0.0f, screenWidth - left - width, screenHeight},
                        {left, 0.0f, width, top},
                        {left, top + height, width, screenHeight - top - height}};
  constexpr float kVisible = 0.01f;  // pixels
  for (const RectF& bar : bars) {
    if (bar.w > kVisible && bar.h > kVisible) out.items.emplace_back(DrawRect{bar, 0.0f, clear});
  }
}

}  // namespace

void buildDrawList(World& world, DrawList& out) {
  out.items.clear();
  out.clear = {0.0f, 0.0f, 0.0f, 1.0f};
  const float screenHeight = static_cast<float>(world.screen().height());
  // Without a main camera the world and the bars are skipped and the clear colour stays opaque
  // black, but the canvases are still drawn.
  if (const Camera* camera = Camera::main(world)) {
    out.clear = camera->backgroundColor();
    drawWorld(world, *camera, screenHeight, out);
    drawViewportBars(*camera, static_cast<float>(world.screen().width()), screenHeight, out.clear,
                     out);
  }
  std::vector<ui::Canvas*> canvases;
  for (std::size_t i = 0; i < world.rootCount(); ++i) findCanvases(*world.root(i), canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  for (const ui::Canvas* canvas : canvases) drawUi(canvas->gameObject(), 1.0f, screenHeight, out);
}

}  // namespace engine
