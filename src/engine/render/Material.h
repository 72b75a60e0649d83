// The colour a mesh renderer (and a 3D text mesh) is drawn with; fades change its alpha.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {

class Material : public Tracked {
 public:
  Color color;
};

}  // namespace engine
