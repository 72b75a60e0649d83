// An audio device that plays nothing and records every call, for headless runs, machines
// without a sound card, and tests. Looping voices count as playing until stopped; one-shot
// voices until stopped or finishOneShots().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  struct Call {
    std::string op;  // "play", "stop", "volume"
    std::string path;
    int voice = 0;
    bool loop = false;
    float volume = 1.0f;
  };

  int play(const std::string& path, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

  const std::vector<Call>& calls() const { return calls_; }
  // Paths of the voices playing now, in start order.
  std::vector<std::string> playing() const;
  int playCount(const std::string& path) const;
  void finishOneShots();
  void clear() { calls_.clear(); }

 private:
  struct Voice {
    std::string path;
    bool loop;
  };
  std::vector<Call> calls_;
  std::map<int, Voice> voices_;
  int next_ = 1;
};

}  // namespace engine
