// Sprite source rectangles and the pixel-for-pixel test, as SDL's software renderer sees them.
#include "engine/backend/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Works out which pixels of a picture a sprite shows and whether they reach the target unturned
// and unstretched. copiedPixelForPixel builds on the other two functions and tests for a null
// image first, because spriteSource dereferences it.
bool turned(float degrees) { return std::fmod(degrees, 360.0f) != 0.0f; }

bool spriteSource(const DrawSprite& item, SDL_Rect& source) {
  const Texture& image = *item.image;
  source = {0, 0, image.width, image.height};
  if (item.source.w <= 0.0f || item.source.h <= 0.0f) return true;
  // Edges are rounded, not the size: x 10.4 with width 5.4 gives edges 10 and 16, so 6 columns.
  const int x0 = std::clamp(static_cast<int>(std::lround(item.source.x)), 0, image.width);
  const int y0 = std::clamp(static_cast<int>(std::lround(item.source.y)), 0, image.height);
  const int x1 =
      std::clamp(static_cast<int>(std::lround(item.source.x + item.source.w)), 0, image.width);
  const int y1 =
      std::clamp(static_cast<int>(std::lround(item.source.y + item.source.h)), 0, image.height);
  if (x1 <= x0 || y1 <= y0) return false;
  source = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool copiedPixelForPixel(const DrawSprite& item) {
  SDL_Rect source;
  if (!item.image || turned(item.rotationDegrees) || !spriteSource(item, source)) return false;
  // The cast drops the fraction, so a target width of 64.9 matches a 64-pixel source.
  return static_cast<int>(item.dest.w) == source.w && static_cast<int>(item.dest.h) == source.h;
}

}  // namespace engine
