// A first-in-first-out queue of timed steps of which only the head runs: each step is a
// paused timeline holding one fade or one action, played when it reaches the head and
// removed when it completes. The queued toast panel shows its toasts through one.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenManager.h"

namespace Assets::Scripts::UUtility {

class USequenceQueue : public engine::Tracked {
 public:
  explicit USequenceQueue(engine::TweenManager& pTweens) : mTweens(pTweens) {}
  ~USequenceQueue() override { Destroy(); }

  // A step that runs one timed fade (its start value is read when the step begins).
  void Append(engine::Tween pTween);
  // A step that runs one action and has no duration.
  void AppendCallback(std::function<void()> pCallback);
  // True while at least one step is queued (the running head counts).
  bool IsRunning() const { return !mSequenceQueue.empty(); }
  // Kills every step without completing it (no action, no advance) and empties the queue.
  void Destroy();

 private:
  void enqueue(std::shared_ptr<engine::Timeline> pStep);
  void CheckNext();

  engine::TweenManager& mTweens;
  std::deque<std::shared_ptr<engine::Timeline>> mSequenceQueue;
};

}  // namespace Assets::Scripts::UUtility
