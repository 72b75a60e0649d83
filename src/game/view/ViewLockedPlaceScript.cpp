// The shake (a quick wobble that dies down) and the pulse (the ring breathing three times).
#include "game/view/ViewLockedPlaceScript.h"

#include <cmath>
#include <numbers>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace Assets::Scripts::AView {

namespace {
// Runs two animations off one clock, mAge: a lock that swings and settles, and a ring whose size
// and alpha rise and fall. build makes the ring with its image off, answer picks the targets and
// sets the clock to zero, and update then moves both until kPulseSeconds is reached.
constexpr float kShakesPerSecond = 9.0f;
constexpr float kPulseGrowth = 0.25f;
}  // namespace

engine::GameObject& ViewLockedPlaceScript::build(engine::GameObject& pCanvas, float pSize) {
  engine::World& world = pCanvas.world();
  engine::GameObject& ring = world.createObject(kObjectName, &pCanvas);
  ring.transform().setSize({pSize, pSize});
  auto& image = ring.addComponent<engine::ui::Image>(world.resources().loadSprite("gfx/ui/PlaceGlow"));
  image.setRaycastTarget(false);
  image.setEnabled(false);
  ring.addComponent<ViewLockedPlaceScript>();
  return ring;
}

void ViewLockedPlaceScript::answer(engine::GameObject* pLock, const engine::GameObject& pFinishFirst) {
  // update turns only the current lock, so one left mid-swing by a newer answer has to be
  // straightened here.
  if (mLock && mLock.get() != pLock) mLock->transform().setLocalRotation(0.0f);
  mLock = pLock;
  transform().setPosition(pFinishFirst.transform().position());
  mAge = 0.0f;
  if (auto* image = getComponent<engine::ui::Image>()) image->setEnabled(true);
  update(0.0f);
}

void ViewLockedPlaceScript::update(float pDeltaTime) {
  if (!isPulsing()) return;
  mAge += pDeltaTime;
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  if (mLock) {
    // Falls from 1 to 0 over kShakeSeconds: at 0.3 s it is 0.5, which caps the swing at 7 degrees.
    const float left = std::max(0.0f, 1.0f - mAge / kShakeSeconds);
    mLock->transform().setLocalRotation(kShakeDegrees * left *
                                        std::sin(kTau * kShakesPerSecond * mAge));
  }
  // One breath takes 2.4 / 3 = 0.8 s: 0 at its start, 1 at 0.4 s, so the scale goes from 1 to 1.25
  // and back.
  const float breath = 0.5f - 0.5f * std::cos(kTau * kPulses * mAge / kPulseSeconds);
  transform().setLocalScale({1.0f + kPulseGrowth * breath, 1.0f + kPulseGrowth * breath, 1.0f});
  auto* image = getComponent<engine::ui::Image>();
  if (image) image->setAlpha(0.45f + 0.55f * breath);
  // True once per answer, on the step that crosses the end; later calls return at the top.
  if (!isPulsing()) {
    if (image) image->setEnabled(false);
    if (mLock) mLock->transform().setLocalRotation(0.0f);
  }
}

}  // namespace Assets::Scripts::AView
