// The sound output through SDL_mixer: clips decoded once per path, played on mixer channels
// (one voice each, so one-shots overlap). With no sound device it falls back to SDL's silent
// dummy driver with one warning, so a machine without a sound card still runs the game.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // False when not even the silent driver opened; every play then returns 0.
  bool isOpen() const { return mOpen; }
  // True when the output is the silent fallback.
  bool isSilent() const { return mSilent; }

  int play(const std::string& path, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

 private:
  bool openOutput();
  Mix_Chunk* clip(const std::string& path);
  int channelOf(int voice) const;

  bool mOpen = false;
  bool mSilent = false;
  std::unordered_map<std::string, Mix_Chunk*> mClips;  // null for a clip that failed to load
  std::vector<int> mChannelVoice;                      // the voice each channel plays
  int mNextVoice = 1;
};

}  // namespace engine
