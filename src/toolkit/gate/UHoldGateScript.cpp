// The hold gate: the time held, by pointer or by the focused control's key, and its ring.
#include "toolkit/gate/UHoldGateScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "toolkit/focus/UFocusNavigator.h"

namespace Assets::Scripts::UUtility {

namespace {
constexpr float kDotSize = 12.0f;
constexpr float kDotOutside = 10.0f;  // how far the dots' centres sit outside the control
constexpr engine::Color kDotLit{1.0f, 0.84f, 0.0f, 1.0f};
constexpr engine::Color kDotDark{0.16f, 0.20f, 0.36f, 0.55f};
}  // namespace

// Places the dots on a circle around the control, with the radius taken from its longer side. A
// 100 by 60 control gives 50 + 10 = 60, so dot 0 sits at (0, 60) and dot 4, a quarter turn on, at
// (60, 0). Sine goes to x and cosine to y because y points up here. The order of mDots is the
// order in which showRing lights them.
void UHoldGateScript::awake() {
  engine::GameObject& ring = world().createObject(kRingName, &gameObject());
  const engine::Vec2 size = transform().size();
  const float radius = std::max(size.x, size.y) / 2.0f + kDotOutside;
  for (int i = 0; i < kRingDots; ++i) {
    // Clockwise from twelve o'clock, as a clock's hand fills it.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingDots;
    engine::GameObject& dot = world().createObject("Dot (" + std::to_string(i) + ")", &ring);
    dot.transform().setSize({kDotSize, kDotSize});
    dot.transform().setLocalPosition({radius * std::sin(angle), radius * std::cos(angle), 0.0f});
    dot.addComponent<engine::ui::Image>().setRaycastTarget(false);
    mDots.emplace_back(&dot);
  }
  ring.setActive(false);
  mRing = engine::Handle<engine::GameObject>(&ring);
}

bool UHoldGateScript::handlesPointer(engine::PointerEventType pType) const {
  return pType == engine::PointerEventType::Down || pType == engine::PointerEventType::Up;
}

void UHoldGateScript::onPointer(engine::PointerEventType pType, engine::PointerEventData&) {
  mIsPointerHeld = pType == engine::PointerEventType::Down;
}

// The pointer flag counts only while the pointer is really down, so a flag left set by a release
// that never arrived here does not keep the hold going. The keys are polled rather than received
// as events, and moving the focus away ends a key hold.
bool UHoldGateScript::isHeld() const {
  if (mIsPointerHeld && world().input().pointerHeld()) return true;
  const UFocusNavigator* navigator = UFocusNavigator::getInstance();
  if (!navigator || navigator->focused() != &gameObject()) return false;
  const engine::Input& input = world().input();
  return input.getKey(engine::Key::Return) || input.getKey(engine::Key::Space) ||
         input.getKey(engine::Key::KeypadEnter);
}

int UHoldGateScript::litDots() const {
  // Rounds down, so a dot lights only once its whole share has passed: 1 second of 2 gives 0.5 *
  // 16 = 8 dots.
  return std::min(kRingDots, static_cast<int>(progress() * static_cast<float>(kRingDots)));
}

void UHoldGateScript::update(float pDeltaTime) {
  if (!isHeld()) {
    // Dropping the flag here means that a later press elsewhere cannot resume this hold. Clearing
    // mIsOpened arms the gate again.
    mIsPointerHeld = false;
    mIsOpened = false;
    mHeldSeconds = 0.0f;
  } else if (!mIsOpened) {
    mHeldSeconds = std::min(mHeldSeconds + pDeltaTime, kHoldSeconds);
    if (mHeldSeconds >= kHoldSeconds) {
      mIsOpened = true;
      // The time is reset and the ring hidden before the handlers run, so they see a finished
      // hold. mIsOpened keeps the same hold from counting again.
      mHeldSeconds = 0.0f;
      showRing();
      mOnOpen.invoke();
      return;
    }
    // A hand held still sends no input: the frames that count the hold are asked for.
    constexpr float kDotSeconds = kHoldSeconds / kRingDots;
    // Asks for a frame when the next dot is due. Each dot takes 2 / 16 = 0.125 s, so at 0.3 s held
    // the remainder is 0.05 and the wake comes within 0.075 s.
    world().wakeWithin(kDotSeconds - std::fmod(mHeldSeconds, kDotSeconds));
  }
  showRing();
}

// mIsOpened is kept, so a key still down when the control is enabled again does not open it a
// second time.
void UHoldGateScript::onDisable() {
  mIsPointerHeld = false;
  mHeldSeconds = 0.0f;
}

void UHoldGateScript::showRing() {
  if (!mRing) return;
  mRing->setActive(mHeldSeconds > 0.0f);
  const int lit = litDots();
  for (int i = 0; i < static_cast<int>(mDots.size()); ++i) {
    if (!mDots[i]) continue;
    if (auto* image = mDots[i]->getComponent<engine::ui::Image>())
      image->setColor(i < lit ? kDotLit : kDotDark);
  }
}

}  // namespace Assets::Scripts::UUtility
