// The pointer raycaster over screen-space canvases.
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/World.h"

namespace engine::ui {
namespace {

// Gathers hits in drawing order and then turns the list round, so the topmost comes first.
// findCanvases() picks the outermost enabled canvases, raycastAll() sorts them, and collect()
// walks each tree parent before child, adding to one shared list. Both walks stop at an inactive
// object, which is why activeSelf() is enough to rule out everything below it.
void collect(GameObject& object, Vec2 point, std::vector<RaycastHit>& out) {
  if (!object.activeSelf()) return;
  if (const CanvasGroup* group = object.getComponent<CanvasGroup>();
      group && !group->blocksRaycasts()) {
    // Returning here drops the group's own object and its whole subtree.
    return;
  }
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* g = dynamic_cast<Graphic*>(object.componentAt(i));
    if (g && g->enabled() && g->raycastTarget() && object.transform().rectContains(point)) {
      out.push_back({g, &object});
      // One hit per object: its first matching graphic stands for it.
      break;
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), point, out);
}

void findCanvases(GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeSelf()) return;
  if (Canvas* c = object.getComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // nested canvases are part of their parent's tree
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) findCanvases(*object.child(i), out);
}

}  // namespace

std::vector<RaycastHit> raycastAll(const World& world, Vec2 screenPoint) {
  std::vector<Canvas*> canvases;
  for (std::size_t i = 0; i < world.rootCount(); ++i) findCanvases(*world.root(i), canvases);
  // The sort must be stable: canvases of equal order keep their tree order, so the later one ends
  // up on top after the reversal.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  std::vector<RaycastHit> hits;
  for (Canvas* canvas : canvases) {
    const GraphicRaycaster* r = canvas->getComponent<GraphicRaycaster>();
    if (!r || !r->enabled()) continue;
    collect(canvas->gameObject(), screenPoint, hits);
  }
  std::reverse(hits.begin(), hits.end());  // drawn last = on top
  return hits;
}

GameObject* raycastTop(const World& world, Vec2 screenPoint) {
  const auto hits = raycastAll(world, screenPoint);
  return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine::ui
