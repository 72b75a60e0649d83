// The map's answer to a tap on a locked place, for a child who cannot read the toast: the
// place's padlock shakes, and a golden ring pulses round the place to finish first. Lives on
// the ring "ImagePlaceGlow", which is hidden between answers and takes no presses.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class ViewLockedPlaceScript : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "ImagePlaceGlow";
  static constexpr float kShakeSeconds = 0.6f;
  static constexpr float kPulseSeconds = 2.4f;
  static constexpr float kPulses = 3.0f;
  static constexpr float kShakeDegrees = 14.0f;

  // The ring on pCanvas, hidden, pSize design pixels across.
  static engine::GameObject& build(engine::GameObject& pCanvas, float pSize);

  // Shakes pLock (may be null) and pulses the ring centred on pFinishFirst.
  void answer(engine::GameObject* pLock, const engine::GameObject& pFinishFirst);
  bool isPulsing() const { return mAge < kPulseSeconds; }

 protected:
  void update(float pDeltaTime) override;

 private:
  engine::Handle<engine::GameObject> mLock;
  float mAge = kPulseSeconds;
};

}  // namespace Assets::Scripts::AView
