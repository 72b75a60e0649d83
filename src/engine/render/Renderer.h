// The base of world-space renderers: drawing order by sorting layer (in the order the world
// lists its layers; unknown names count as "Default") and by order within the layer.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayer_; }
  void setSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace engine
