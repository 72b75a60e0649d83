// Changed rectangles from an item-by-item comparison of two frames, grown until every stretched
// or turned item meeting one lies wholly inside it.
#include "engine/backend/ChangedRegions.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/SpriteGeometry.h"

namespace engine {

namespace {

constexpr int kMargin = 1;  // pixels round an item's box, for SDL's rounding of its corners
constexpr std::size_t kMaxRegions = 4;  // more are joined into one
constexpr double kMaxShare = 0.5;       // of the target's pixels, beyond which it is drawn whole

struct Extent {
  bool known = false;  // a text's glyphs may reach past its box
  bool wholeOnly = false;
  SDL_Rect box{};
};

SDL_Rect outerPixels(const RectF& dest, float degrees) {
  float x0 = std::min(dest.x, dest.x + dest.w);
  float x1 = std::max(dest.x, dest.x + dest.w);
  float y0 = std::min(dest.y, dest.y + dest.h);
  float y1 = std::max(dest.y, dest.y + dest.h);
  if (turned(degrees)) {  // the circle round the box holds it at any angle
    const float cx = (x0 + x1) / 2.0f;
    const float cy = (y0 + y1) / 2.0f;
    const float r = std::hypot(x1 - x0, y1 - y0) / 2.0f;
    x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
  }
  const int left = static_cast<int>(std::floor(x0)) - kMargin;
  const int top = static_cast<int>(std::floor(y0)) - kMargin;
  const int right = static_cast<int>(std::ceil(x1)) + kMargin;
  const int bottom = static_cast<int>(std::ceil(y1)) + kMargin;
  return {left, top, right - left, bottom - top};
}

Extent extentOf(const DrawItem& item) {
  Extent out;
  if (const auto* sprite = std::get_if<DrawSprite>(&item)) {
    out = {true, !copiedPixelForPixel(*sprite), outerPixels(sprite->dest, sprite->rotationDegrees)};
  } else if (const auto* rect = std::get_if<DrawRect>(&item)) {
    out = {true, turned(rect->rotationDegrees), outerPixels(rect->dest, rect->rotationDegrees)};
  }
  return out;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Joins overlapping rectangles, and all of them when there are too many; true if any joined.
bool joinOverlapping(std::vector<SDL_Rect>& regions) {
  if (regions.size() > kMaxRegions) {
    SDL_Rect all = regions.front();
    for (const SDL_Rect& r : regions) all = joined(all, r);
    regions = {all};
    return true;
  }
  for (std::size_t i = 0; i < regions.size(); ++i) {
    for (std::size_t j = i + 1; j < regions.size(); ++j) {
      if (SDL_HasIntersection(&regions[i], &regions[j])) {
        regions[i] = joined(regions[i], regions[j]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
        return true;
      }
    }
  }
  return false;
}

// Grows a rectangle over every stretched or turned item that meets it only in part; true if
// any grew.
bool holdWholeItems(std::vector<SDL_Rect>& regions, const std::vector<SDL_Rect>& wholeOnly) {
  bool grew = false;
  for (SDL_Rect& region : regions) {
    for (const SDL_Rect& item : wholeOnly) {
      if (SDL_HasIntersection(&region, &item) && !contains(region, item)) {
        region = joined(region, item);
        grew = true;
      }
    }
  }
  return grew;
}

}  // namespace

std::optional<SDL_Rect> drawnExtent(const DrawItem& item) {
  const Extent extent = extentOf(item);
  if (!extent.known) return {};
  return extent.box;
}

bool clippedExactly(const DrawItem& item) { return !extentOf(item).wholeOnly; }

std::optional<std::vector<SDL_Rect>> changedRegions(const DrawList& before, const DrawList& after,
                                                    int width, int height) {
  if (before.clear != after.clear || before.items.size() != after.items.size()) return {};
  const SDL_Rect target{0, 0, width, height};
  std::vector<SDL_Rect> regions;
  const auto add = [&](const DrawItem& item) {
    const Extent extent = extentOf(item);
    SDL_Rect onTarget;
    if (extent.known && SDL_IntersectRect(&extent.box, &target, &onTarget))
      regions.push_back(onTarget);
    return extent.known;
  };
  for (std::size_t i = 0; i < after.items.size(); ++i) {
    if (before.items[i] == after.items[i]) continue;
    if (!add(before.items[i]) || !add(after.items[i])) return {};
  }
  std::vector<SDL_Rect> wholeOnly;  // on the target
  for (const DrawItem& item : after.items) {
    const Extent extent = extentOf(item);
    SDL_Rect onTarget;
    if (extent.wholeOnly && SDL_IntersectRect(&extent.box, &target, &onTarget))
      wholeOnly.push_back(onTarget);
  }
  bool changed = true;
  while (changed) changed = joinOverlapping(regions) || holdWholeItems(regions, wholeOnly);
  double area = 0.0;
  for (const SDL_Rect& r : regions) area += static_cast<double>(r.w) * r.h;
  if (area > kMaxShare * width * height) return {};
  return regions;
}

}  // namespace engine
