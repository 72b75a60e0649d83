// The root of a UI tree: a screen-space overlay whose world units are screen pixels (origin
// bottom-left, y up). Each frame it places its object at the screen centre, sized to the
// screen divided by its scaler's factor. Canvases draw over the world, by sorting order.
#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // The scale from canvas units to screen pixels (the scaler's factor, 1 without one).
  float scaleFactor() const;
  // Places the canvas object over a screen of this size.
  void layout(int screenWidth, int screenHeight);

 protected:
  void awake() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine::ui
