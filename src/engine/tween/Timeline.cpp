// Timeline stepping.
#include "engine/tween/Timeline.h"

namespace engine {
namespace {
// Sums of float frame steps drift by a few ulps: a 3 s timeline at 1/30 s ends on frame 90.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Each step starts where the total length stood when it was added: a 1 s tween, a 0.5 s interval
// and a callback start at 0, 1 and 1.5.
Timeline& Timeline::append(Tween tween) {
  Step s;
  s.start = duration_;
  s.length = tween.duration();
  s.tween.emplace(std::move(tween));
  duration_ += s.length;
  steps_.push_back(std::move(s));
  return *this;
}

Timeline& Timeline::appendInterval(float seconds) {
  Step s;
  s.start = duration_;
  s.length = seconds > 0.0f ? seconds : 0.0f;
  duration_ += s.length;
  steps_.push_back(std::move(s));
  return *this;
}

Timeline& Timeline::appendCallback(std::function<void()> action) {
  Step s;
  s.start = duration_;
  s.action = std::move(action);
  steps_.push_back(std::move(s));
  return *this;
}

Timeline& Timeline::onComplete(std::function<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

Timeline& Timeline::setLink(Tracked& owner) {
  link_ = owner.lifeToken();
  linkKey_ = &owner;
  return *this;
}

// A dead target never matches, because a new object may have taken its address. Steps already done
// still count.
bool Timeline::targets(const void* key) const {
  for (const Step& s : steps_) {
    if (s.tween && s.tween->targetKey() == key && s.tween->targetAlive()) return true;
  }
  return false;
}

// One large `dt` can pass through several steps: from 0.9 to 1.1, a tween ending at 1.0 gets its
// final step and the callback after it runs too. An empty timeline completes on its first advance.
void Timeline::advance(float dt) {
  if (!isPlaying()) return;
  elapsed_ += static_cast<double>(dt);
  for (Step& s : steps_) {
    if (s.done) continue;
    // Starts never decrease, so no later step is due either.
    if (elapsed_ + kTimeEpsilon < s.start) break;
    if (!s.begun) {
      s.begun = true;
      if (s.tween) s.tween->begin();
    }
    const double end = static_cast<double>(s.start) + s.length;
    const bool finished = elapsed_ + kTimeEpsilon >= end;
    // A zero-length step is always finished here, so the division never sees a zero length.
    const float progress = finished ? 1.0f : static_cast<float>((elapsed_ - s.start) / s.length);
    if (s.tween) s.tween->step(progress);
    if (!finished) return;
    s.done = true;
    if (s.action) s.action();
    if (!isPlaying()) return;  // the action killed or paused the timeline
  }
  if (elapsed_ + kTimeEpsilon >= duration_) {
    completed_ = true;
    if (onComplete_) onComplete_();
  }
}

}  // namespace engine
