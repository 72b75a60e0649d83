// Timeline bookkeeping.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include <exception>

#include "engine/log/Log.h"

namespace engine {

// Callers may still hold timelines, so they are marked killed and not merely released.
TweenManager::~TweenManager() { killAll(); }

// Add the steps before the next update: an empty playing timeline completes there and is removed
// from the list.
std::shared_ptr<Timeline> TweenManager::timeline() {
  auto t = std::make_shared<Timeline>();
  timelines_.push_back(t);
  return t;
}

std::shared_ptr<Timeline> TweenManager::play(Tween tween) {
  auto t = timeline();
  t->append(std::move(tween));
  return t;
}

// Only marks the timelines; update() erases them after its loop, so a step or callback may call
// this during the pass.
int TweenManager::killTarget(const void* target) {
  int n = 0;
  for (auto& t : timelines_) {
    if (t->isActive() && t->targets(target)) {
      t->kill();
      ++n;
    }
  }
  return n;
}

void TweenManager::killLinked(const Tracked& owner) {
  for (auto& t : timelines_) {
    if (t->linkedTo(&owner)) t->kill();
  }
}

void TweenManager::killAll() {
  for (auto& t : timelines_) t->kill();
  timelines_.clear();
}

std::size_t TweenManager::activeCount() const {
  std::size_t n = 0;
  for (const auto& t : timelines_) n += t->isActive() ? 1 : 0;
  return n;
}

bool TweenManager::anyPlaying() const {
  return std::any_of(timelines_.begin(), timelines_.end(),
                     [](const auto& t) { return t->isPlaying(); });
}

void TweenManager::update(float dt) {
  const std::size_t n = timelines_.size();  // made during this pass: from the next frame
  for (std::size_t i = 0; i < n; ++i) {
    // The copy keeps the timeline alive and reachable if a callback creates another and the vector
    // reallocates.
    std::shared_ptr<Timeline> t = timelines_[i];
    if (t->linkGone()) t->kill();
    try {
      t->advance(dt);
    } catch (const std::exception& e) {
      Log::error(std::string("tween step failed: ") + e.what());
      // A failing timeline is killed so it does not throw again every frame; the others still
      // advance.
      t->kill();
    }
  }
  // Paused timelines are still active, so they stay.
  std::erase_if(timelines_, [](const auto& t) { return !t->isActive(); });
}

}  // namespace engine
