// The frame clock: scaled and unscaled elapsed time of the current frame, the total game
// time and the frame count. Long stalls are clamped to `maximumDeltaTime`.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

  // Starts a new frame that lasted `unscaledSeconds` (negative or NaN counts as 0).
  void advance(float unscaledSeconds) {
    float dt = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    if (dt > maximumDeltaTime_) dt = maximumDeltaTime_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  std::uint64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace engine
