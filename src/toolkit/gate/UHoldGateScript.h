// A control a small child does not pass by chance: it opens only when held for two seconds,
// by the pointer that pressed it or, while it has the keyboard focus, by Enter or Space (a
// gamepad's A) kept down. A ring of dots round it fills while it is held; letting go early
// empties the ring and opens nothing, so taps and short presses stay out. While held it asks
// the world for frames, since a hand held still sends no input to wake the loop.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Assets::Scripts::UUtility {

class UHoldGateScript : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr int kRingDots = 16;
  static constexpr const char* kRingName = "RingHold";

  // Runs once each time the hold reaches kHoldSeconds.
  engine::Signal<>& onOpen() { return mOnOpen; }
  // How far the current hold is, 0 (not held) to 1.
  float progress() const { return mHeldSeconds / kHoldSeconds; }
  // Dots of the ring that are lit now.
  int litDots() const;

  bool handlesPointer(engine::PointerEventType pType) const override;
  void onPointer(engine::PointerEventType pType, engine::PointerEventData& pData) override;

 protected:
  void awake() override;
  void update(float pDeltaTime) override;
  void onDisable() override;

 private:
  bool isHeld() const;
  void showRing();

  engine::Signal<> mOnOpen;
  bool mIsPointerHeld = false;
  bool mIsOpened = false;  // this hold has opened already: nothing more until let go
  float mHeldSeconds = 0.0f;
  engine::Handle<engine::GameObject> mRing;
  std::vector<engine::Handle<engine::GameObject>> mDots;
};

}  // namespace Assets::Scripts::UUtility
