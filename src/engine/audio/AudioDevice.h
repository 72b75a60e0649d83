// The sound output behind audio sources: plays clips (files by path) on voices. The SDL_mixer
// device plays them; the silent device, used headless and when there is no sound card,
// records what was asked so tests can check it.
#pragma once

#include <string>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts the clip at `path` and returns a voice id (> 0), or 0 when it cannot play.
  virtual int play(const std::string& path, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void setVolume(int voice, float volume) = 0;
};

}  // namespace engine
