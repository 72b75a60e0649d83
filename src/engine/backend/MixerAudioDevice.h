// The sound output through SDL_mixer: clips decoded once per path, played on mixer channels
// (one voice each, so one-shots overlap). A looping clip (the music) is streamed from its file
// on the mixer's music voice instead, so starting it costs no full decode; a second loop while
// one streams falls back to a decoded channel. The output opens with the first sound and may be
// closed while nothing plays (SDL's audio thread wakes for every buffer while it is open); the
// next sound opens it again. With no sound device it falls back to SDL's silent dummy driver
// with one warning, so a machine without a sound card still runs the game.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // Whether the output is open now (after a sound, until it is closed). When not even the
  // silent driver opens, it stays closed and every play returns 0.
  bool isOpen() const { return open_; }
  // True when the output is the silent fallback.
  bool isSilent() const { return silent_; }
  // Seconds since the last sound ended; 0 while one plays or the output is closed.
  double secondsQuiet();
  // Closes the output until the next sound; the voices playing are stopped. Takes as long as
  // SDL's close, which waits for its audio thread to play out two more buffers.
  void closeOutput();
  // For a process that ends right after this device goes: its sounds stop then as always,
  // but the device is left for the process's end to close, because SDL's close waits for its
  // audio thread to play out two more buffers (about 50 ms) after the last one.
  void leaveOpenAtExit() { leaveOpen_ = true; }

  int play(const std::string& path, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

 private:
  bool openOutput();
  bool startOutput();  // opens the output and its channels, unless it is open already
  Mix_Chunk* clip(const std::string& path);
  int playChunk(const std::string& path, bool loop, float volume);
  int playStream(const std::string& path, float volume);
  int channelOf(int voice) const;
  int newVoice();

  bool open_ = false;
  bool unavailable_ = false;  // not even the silent driver opened
  bool silent_ = false;
  bool leaveOpen_ = false;
  std::unordered_map<std::string, Mix_Chunk*> clips_;  // null for a clip that failed to load
  std::vector<int> channelVoice_;                      // the voice each channel plays
  Mix_Music* stream_ = nullptr;                        // the looping clip streamed from file
  int streamVoice_ = 0;                                // its voice, 0 when none streams
  int nextVoice_ = 1;
  std::uint64_t lastHeardMs_ = 0;  // SDL's clock when a sound was last seen playing
};

}  // namespace engine
