// The voices of the sound output mixed into its buffers: each voice plays a decoded clip from
// the start, once or looping, at its own volume, and one-shots overlap. Ids grow with every
// voice, so a stale id never reaches a later sound. Not locked: the device calls it from the
// main thread and its audio thread under its own lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/DecodedSound.h"

namespace engine {

class VoiceMixer {
 public:
  static constexpr int kMaxVoices = 64;

  VoiceMixer();

  // Starts `clip` and returns its voice id (> 0), or 0 when every voice is taken. A clip still
  // being decoded plays as far as it is ready and waits there for the rest.
  int start(std::shared_ptr<const DecodedSound> clip, bool loop, float volume);
  void stop(int voice);
  void stopAll();
  bool isPlaying(int voice) const;
  bool anyPlaying() const { return !voices_.empty(); }
  void setVolume(int voice, float volume);

  // Writes `frames` stereo frames (interleaved 16-bit) of every voice summed, clipped at the
  // sample range; one-shots that end are dropped.
  void mix(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    int id = 0;
    std::shared_ptr<const DecodedSound> clip;
    std::size_t position = 0;  // next frame to play
    bool loop = false;
    int volume = 0;  // 0 to kFullVolume
  };
  static constexpr int kFullVolume = 128;

  static int scaledVolume(float volume);
  // Adds what `voice` plays over `frames` frames into `sum`; false once a one-shot has ended.
  static bool addVoice(Voice& voice, std::int32_t* sum, std::size_t frames);
  Voice* find(int voice);

  std::vector<Voice> voices_;
  std::vector<std::int32_t> sum_;
  int nextId_ = 1;
};

}  // namespace engine
