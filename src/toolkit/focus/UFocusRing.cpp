// Ring geometry: bands of plain boxes on an overlay canvas of their own (no raycaster, so
// they never take a press), a dark band under a light one for contrast on any picture.
#include "toolkit/focus/UFocusRing.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectF;

constexpr Color kDark{0.08f, 0.08f, 0.16f, 0.95f};
constexpr Color kFocusLight{1.0f, 0.84f, 0.1f, 1.0f};
constexpr Color kPickLight{0.35f, 1.0f, 0.45f, 1.0f};
constexpr float kEdge = UFocusRing::kEdgeWidth;
constexpr float kBand = UFocusRing::kBandWidth;
constexpr float kCornerShare = 0.3f;  // a bracket's arm, of the shorter side
constexpr float kMinArm = 16.0f;

struct Bar {
  RectF rect;  // design pixels, y down
  Color color;
};

RectF grown(RectF r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// Four bars filling `outer` minus `outer` shrunk by `width`.
void frame(RectF outer, float width, Color color, std::vector<Bar>& out) {
  out.push_back({{outer.x, outer.y, outer.w, width}, color});
  out.push_back({{outer.x, outer.y + outer.h - width, outer.w, width}, color});
  out.push_back({{outer.x, outer.y + width, width, outer.h - 2 * width}, color});
  out.push_back({{outer.x + outer.w - width, outer.y + width, width, outer.h - 2 * width}, color});
}

// An L of `width` in each corner of `box`, arms `arm` long.
void corners(RectF box, float arm, float width, Color color, std::vector<Bar>& out) {
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      const float x = right ? box.x + box.w - arm : box.x;
      const float y = bottom ? box.y + box.h - width : box.y;
      out.push_back({{x, y, arm, width}, color});
      const float vx = right ? box.x + box.w - width : box.x;
      const float vy = bottom ? box.y + box.h - arm : box.y;
      out.push_back({{vx, vy, width, arm}, color});
    }
  }
}

// Frame: dark from the edge to 2 * edge + band outside it, the light band in its middle.
// Corners: the same bands inward from the edge.
std::vector<Bar> barsFor(UFocusRing::Style style, RectF area) {
  std::vector<Bar> bars;
  const float whole = 2 * kEdge + kBand;
  if (style == UFocusRing::Style::Frame) {
    frame(grown(area, whole), whole, kDark, bars);
    frame(grown(area, kEdge + kBand), kBand, kFocusLight, bars);
  } else {
    const float arm = std::max(kMinArm, std::min(area.w, area.h) * kCornerShare);
    corners(area, arm, whole, kDark, bars);
    corners(grown(area, -kEdge), arm - kEdge, kBand, kPickLight, bars);
  }
  return bars;
}

}  // namespace

void UFocusRing::show(engine::World& pWorld, const RectF* pArea) {
  if (!pArea) {
    if (mRoot) pWorld.destroy(*mRoot);
    mRoot = engine::Handle<GameObject>();
    return;
  }
  const float screenW = static_cast<float>(pWorld.screen().width());
  const float screenH = static_cast<float>(pWorld.screen().height());
  if (!mRoot) {
    GameObject& root = pWorld.createObject(mName);
    root.addComponent<engine::ui::Canvas>().setSortingOrder(kSortingOrder);
    root.addChild("Area");
    mRoot = engine::Handle<GameObject>(&root);
  }
  // The area's rectangle is the target's, so a scene dump shows what the ring marks.
  GameObject& area = *mRoot->child(0);
  area.transform().setPivot({0.0f, 0.0f});
  area.transform().setLocalPosition(
      {pArea->x - screenW / 2, screenH / 2 - pArea->y - pArea->h, 0.0f});
  area.transform().setSize({pArea->w, pArea->h});
  const std::vector<Bar> bars = barsFor(mStyle, *pArea);
  while (area.childCount() < bars.size()) {
    area.addChild("Bar").addComponent<engine::ui::Image>().setRaycastTarget(false);
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const RectF& r = bars[i].rect;
    GameObject& bar = *area.child(i);
    bar.transform().setPivot({0.0f, 0.0f});
    // bars sit in the area's space: origin at its lower-left corner, y up
    bar.transform().setLocalPosition({r.x - pArea->x, pArea->y + pArea->h - r.y - r.h, 0.0f});
    bar.transform().setSize({r.w, r.h});
    bar.getComponent<engine::ui::Image>()->setColor(bars[i].color);
  }
}

}  // namespace Assets::Scripts::UUtility
