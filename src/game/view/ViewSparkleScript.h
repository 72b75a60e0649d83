// A brief twinkle where a piece has come home: it grows, turns and fades over a fraction of
// a second, then removes its own object.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class ViewSparkleScript : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.6f;
  static constexpr float kTurnDegrees = 90.0f;

  float getAge() const { return mAge; }

 protected:
  void update(float pDeltaTime) override;

 private:
  float mAge = 0.0f;
};

}  // namespace Assets::Scripts::AView
