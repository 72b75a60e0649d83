// Before the first frame, sets the sorting layer and order of every renderer on its own
// object (not its children), as given, with no test for an empty name or a 0 order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class MAllChildRendererOrderScript : public engine::Behaviour {
 public:
  std::string P_SortingLayerName;
  std::int32_t P_SortingOrder = 0;

 protected:
  void start() override {
    for (engine::Renderer* renderer : gameObject().getComponents<engine::Renderer>()) {
      renderer->setSortingLayerName(P_SortingLayerName);
      renderer->setSortingOrder(P_SortingOrder);
    }
  }
};

}  // namespace Assets::Scripts::UUtility
