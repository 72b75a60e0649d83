// Spins its object's image clockwise, PRotateSpeed degrees per 1/60 s (300 degrees per
// second by default).
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility {

class UImageRotateScript : public engine::Behaviour {
 public:
  static constexpr float kStepsPerSecond = 60.0f;
  float PRotateSpeed = 5.0f;

 protected:
  void awake() override { mImage = getComponent<engine::ui::Image>(); }
  void update(float dt) override {
    if (!mImage) return;
    engine::Transform& t = mImage->transform();
    t.setLocalRotation(t.rotation() - PRotateSpeed * dt * kStepsPerSecond);
  }

 private:
  engine::Handle<engine::ui::Image> mImage;
};

}  // namespace Assets::Scripts::UUtility
