// A UI element that is drawn with a colour (images and texts) and may catch the pointer.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  // Whether the raycaster may find this element under the pointer.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  Color color_;
  bool raycastTarget_;
};

}  // namespace engine::ui
