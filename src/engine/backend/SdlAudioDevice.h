// The sound output on SDL's audio device, mixed by the engine's VoiceMixer: clips decoded once
// per path (one voice each, so one-shots overlap). A looping clip (the music) is decoded on a
// worker thread while it already plays, so starting it costs the frame nothing and a loop
// costs no decoding after its first pass. The output opens with the first sound and may be
// closed while nothing plays (SDL's audio thread wakes for every buffer while it is open); the
// next sound opens it again. With no sound device it falls back to SDL's silent dummy driver
// with one warning, so a machine without a sound card still runs the game.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/DecodedSound.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Whether the output is open now (after a sound, until it is closed). When not even the
  // silent driver opens, it stays closed and every play returns 0.
  bool isOpen() const { return output_ != 0; }
  // SDL's id of the open output, 0 when closed.
  std::uint32_t outputId() const { return output_; }
  // True when the output is the silent fallback.
  bool isSilent() const { return silent_; }
  // Seconds since the last sound ended; 0 while one plays or the output is closed.
  double secondsQuiet();
  // Closes the output until the next sound; the voices playing are stopped. Takes as long as
  // SDL's close, which waits for its audio thread to play out the buffer under way.
  void closeOutput();
  // For a process that ends right after this device goes: its sounds stop then as always,
  // but the output is only paused and left for the process's end to close, because SDL's
  // close waits for its audio thread to finish a buffer (up to 46 ms).
  void leaveOpenAtExit() { leaveOpen_ = true; }
  // Until openHeldOutput, sounds wait in the mixer instead of opening the output: opening it
  // (starting SDL's audio and a sound server's stream) takes 4 ms with PulseAudio, which the
  // first frame need not wait for. A sound that cannot be decoded still returns 0 at once.
  void holdOutput() { held_ = true; }
  // Opens the output if sounds wait for it; the next ones open it as usual.
  void openHeldOutput();

  int play(const std::string& path, bool loop, float volume) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

 private:
  static void fill(void* device, std::uint8_t* stream, int bytes);
  bool startOutput();  // opens the output, unless it is open already
  bool openOutput();
  // The clip at `path`, decoded (a loop's on a worker, as it plays); null if it cannot be.
  std::shared_ptr<const DecodedSound> clip(const std::string& path, bool loop);

  std::uint32_t output_ = 0;
  bool unavailable_ = false;  // not even the silent driver opened
  bool silent_ = false;
  bool leaveOpen_ = false;
  bool held_ = false;
  VoiceMixer mixer_;  // touched under SDL's lock of the output while it is open
  std::unordered_map<std::string, std::shared_ptr<const DecodedSound>> clips_;  // null: failed
  std::vector<std::thread> decoding_;  // loops being decoded, joined when this goes
  std::atomic<bool> closing_{false};   // tells them to stop
  std::uint64_t lastHeardMs_ = 0;      // SDL's clock when a sound was last seen playing
};

}  // namespace engine
