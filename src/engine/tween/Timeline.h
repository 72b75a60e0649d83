// A timeline of steps played one after another: tweens, waits and actions. It plays by
// itself from the next tween update unless paused; pause, play, kill (no completion action,
// no further steps). Its one completion action runs when it ends normally.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {

class Timeline {
 public:
  Timeline& append(Tween tween);
  Timeline& appendInterval(float seconds);
  Timeline& appendCallback(std::function<void()> action);
  Timeline& onComplete(std::function<void()> action);
  // Killed with the object (component) it belongs to.
  Timeline& setLink(Tracked& owner);

  void pause() { paused_ = true; }
  void play() { paused_ = false; }
  // Stops where it is; nothing more runs. Killing an ended timeline does nothing.
  void kill() { killed_ = true; }

  bool isActive() const { return !killed_ && !completed_; }
  bool isPlaying() const { return isActive() && !paused_; }
  bool isComplete() const { return completed_; }
  float elapsed() const { return static_cast<float>(elapsed_); }
  float duration() const { return duration_; }
  bool targets(const void* key) const;
  bool linkedTo(const void* key) const { return linkKey_ == key; }
  bool linkGone() const { return linkKey_ && link_.expired(); }

  // Advances by `dt` seconds (tween manager use).
  void advance(float dt);

 private:
  struct Step {
    float start = 0.0f;
    std::optional<Tween> tween;
    std::function<void()> action;
    float length = 0.0f;
    bool begun = false;
    bool done = false;
  };

  std::vector<Step> steps_;
  std::function<void()> onComplete_;
  std::weak_ptr<char> link_;
  const void* linkKey_ = nullptr;
  float duration_ = 0.0f;
  double elapsed_ = 0.0;
  bool paused_ = false;
  bool killed_ = false;
  bool completed_ = false;
};

}  // namespace engine
