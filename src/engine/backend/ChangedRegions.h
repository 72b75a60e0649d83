// Where a frame differs from the one before it, as rectangles of target pixels to draw again
// while the rest keeps the last frame's pixels (SDL's software renderer keeps them on the
// window surface), for a target drawn at one pixel per design pixel. What SDL clips exactly
// only when it copies pixel for pixel (a stretched or turned picture, a turned box) is drawn
// again whole or not at all, so a frame drawn in parts has the pixels of one drawn whole.
#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The target pixels a sprite or box may touch, a pixel of SDL's rounding included; none for a
// text, whose glyphs may reach past its box.
std::optional<SDL_Rect> drawnExtent(const DrawItem& item);

// Whether SDL clips the item to any rectangle exactly, as it does what it copies pixel for
// pixel; a stretched or turned picture, or a turned box, only whole.
bool clippedExactly(const DrawItem& item);

// The rectangles of a `width` x `height` target to draw `after` into over `before`, none when
// the two draw the same; no answer when the frame is better drawn whole: the clear colour or
// the number of items changed, a text changed (its glyphs may reach past its box), or the
// rectangles would cover most of the target.
std::optional<std::vector<SDL_Rect>> changedRegions(const DrawList& before, const DrawList& after,
                                                    int width, int height);

}  // namespace engine
