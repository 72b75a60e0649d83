// Coroutine scheduling on the engine's frame clock.
#include "engine/time/Coroutines.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine {
namespace {
// Time sums of float frame steps drift by a few ulps; a wait of 2 s at 1/30 s must end
// on frame 60, not 61.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Rethrows the current exception to tell its type, logs it and returns. The coroutine then goes to
// its final suspend, so resume() sees done() and treats the failure as an ordinary finish.
void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("coroutine failed: ") + e.what());
  } catch (...) {
    Log::error("coroutine failed");
  }
}

// The entries own the frames that start() released, so whatever is still suspended is destroyed
// here.
Coroutines::~Coroutines() {
  for (Entry& e : entries_) e.frame.destroy();
}

// The first stretch runs inside the call, with inPass_ set so that nothing is swept and `index`
// stays valid. Only the outermost caller sweeps; a start made by a running coroutine leaves that
// to the pass around it. An id of 0 also means refused, or stopped during this first run.
std::uint64_t Coroutines::start(Behaviour& owner, Coroutine coroutine) {
  if (!coroutine) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroyPending()) {
    Log::warning("coroutine not started: '" + owner.gameObject().path() + "' is inactive");
    return 0;
  }
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, Handle<Behaviour>(&owner), &owner, coroutine.release()});
  const bool outer = !inPass_;
  inPass_ = true;
  const std::size_t index = entries_.size() - 1;
  resume(index);
  inPass_ = !outer;
  const bool finished = entries_[index].cancelled;
  if (outer) sweep();
  return finished ? 0 : id;
}

void Coroutines::resume(std::size_t index) {
  // The list may grow while the coroutine runs (it may start others): re-index after.
  entries_[index].running = true;
  Coroutine::Handle frame = entries_[index].frame;
  frame.promise().wait = WaitKind::None;
  frame.resume();
  Entry& e = entries_[index];
  e.running = false;
  if (frame.done()) {
    e.cancelled = true;
    return;
  }
  const auto& p = frame.promise();
  // A suspension through an awaiter that sets no wait, such as std::suspend_always, counts as
  // NextFrame.
  e.wait = p.wait == WaitKind::None ? WaitKind::NextFrame : p.wait;
  e.suspendedFrame = world_.time().frameCount();
  e.resumeAt = world_.time().time() + static_cast<double>(p.seconds);
}

// Only marks the entry, so a coroutine can stop itself without its frame being destroyed under it.
void Coroutines::stop(std::uint64_t id) {
  for (Entry& e : entries_) {
    if (e.id == id) e.cancelled = true;
  }
  if (!inPass_) sweep();
}

void Coroutines::cancelOwner(const Behaviour& owner) {
  for (Entry& e : entries_) {
    if (e.ownerKey == &owner) e.cancelled = true;
  }
  if (!inPass_) sweep();
}

std::size_t Coroutines::runningCount(const Behaviour& owner) const {
  std::size_t n = 0;
  for (const Entry& e : entries_) n += (e.ownerKey == &owner && !e.cancelled) ? 1 : 0;
  return n;
}

void Coroutines::sweep() {
  std::erase_if(entries_, [](Entry& e) {
    if (e.running || !e.cancelled) return false;
    e.frame.destroy();
    return true;
  });
}

void Coroutines::runFramePass() {
  const std::uint64_t frame = world_.time().frameCount();
  const double now = world_.time().time();
  inPass_ = true;
  const std::size_t n = entries_.size();  // started during the pass: next frame
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled) continue;
    Behaviour* owner = e.owner.get();
    // Checked before the wait, so an inactive object's coroutine is dropped at once, even with
    // seconds left to wait.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e.cancelled = true;
      continue;
    }
    // One that suspended in frame 10 resumes in frame 11 at the earliest, even after
    // WaitForSeconds{0}.
    if (e.suspendedFrame >= frame) continue;
    const bool due = e.wait == WaitKind::NextFrame ||
                     (e.wait == WaitKind::Seconds && now + kTimeEpsilon >= e.resumeAt);
    if (!due) continue;
    resume(i);
  }
  inPass_ = false;
  sweep();
}

double Coroutines::secondsToNextResume(double now) const {
  double next = std::numeric_limits<double>::infinity();
  for (const Entry& e : entries_) {
    if (e.cancelled) continue;
    if (e.wait != WaitKind::Seconds) return 0.0;
    // With now at 4.0 and waits ending at 5.0 and 7.5 this gives 1.0; an overdue wait gives 0.
    next = std::min(next, std::max(0.0, e.resumeAt - now));
  }
  return next;
}

// There is no suspendedFrame test here: a coroutine that reached EndOfFrame earlier in this frame
// resumes in it. Each index is visited once, so awaiting EndOfFrame again lasts until the next
// frame's pass.
void Coroutines::runEndOfFramePass() {
  inPass_ = true;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || e.wait != WaitKind::EndOfFrame) continue;
    Behaviour* owner = e.owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e.cancelled = true;
      continue;
    }
    resume(i);
  }
  inPass_ = false;
  sweep();
}

}  // namespace engine
