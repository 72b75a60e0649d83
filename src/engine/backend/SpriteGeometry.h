// How SDL's renderer takes a drawn sprite: the picture's pixels it draws, whether it is turned,
// and whether it is copied pixel for pixel. Shared by the drawing and by the search for what
// changed between two frames, which must see items exactly as the drawing does.
#pragma once

#include <SDL_rect.h>

#include "engine/render/DrawList.h"

namespace engine {

// Turned by anything but whole turns.
bool turned(float degrees);

// The sprite's pixels of its picture (all of it when no source is given); false when that
// leaves nothing to draw.
bool spriteSource(const DrawSprite& item, SDL_Rect& source);

// Upright and as large on the target as its source, as SDL's software renderer rounds the
// target (towards zero), so it is copied without stretching.
bool copiedPixelForPixel(const DrawSprite& item);

}  // namespace engine
