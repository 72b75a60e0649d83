// Owns the running timelines and advances them once per frame with the scaled frame time.
// Callers keep shared pointers; a finished or killed timeline just stays inactive.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

class TweenManager {
 public:
  ~TweenManager();
  // A new, playing timeline.
  std::shared_ptr<Timeline> timeline();
  // A timeline of one tween.
  std::shared_ptr<Timeline> play(Tween tween);
  // Kills every timeline that animates `target` (without completing it); returns how many.
  int killTarget(const void* target);
  void killLinked(const Tracked& owner);
  void killAll();
  std::size_t activeCount() const;
  // Whether a timeline would move in the next update (active and not paused).
  bool anyPlaying() const;

  void update(float dt);

 private:
  std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace engine
