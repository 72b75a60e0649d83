// Builds the frame's draw list from the tree: world-space renderers first (through the main
// camera, by sorting layer and order), then each screen-space canvas by sorting order, its
// elements in tree order (later children on top), alphas multiplied by group alphas.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class World;

void buildDrawList(World& world, DrawList& out);

}  // namespace engine
