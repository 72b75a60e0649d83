// A sound's samples decoded at the output's rate: 16-bit, mono or stereo interleaved. A sound
// decoded on another thread while it already plays publishes how many frames are ready; the
// buffer is made once, before anyone reads it (and left unfilled: the decoder writes every
// frame it publishes, so making it costs no pass over 2.8 MB of music), and only the frames
// past `framesReady` change.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

struct DecodedSound {
  DecodedSound(int channelCount, std::size_t capacityFrames)
      : channels(channelCount),
        capacity(capacityFrames),
        samples(new std::int16_t[capacityFrames * static_cast<std::size_t>(channelCount)]) {}

  // Marks the first `frames` frames written, and with `last` the clip whole at that length.
  void publish(std::size_t frames, bool last) {
    framesReady.store(frames, std::memory_order_release);
    if (last) complete.store(true, std::memory_order_release);
  }

  const int channels;          // 1 or 2
  const std::size_t capacity;  // frames the buffer holds
  const std::unique_ptr<std::int16_t[]> samples;
  std::atomic<std::size_t> framesReady{0};
  std::atomic<bool> complete{false};  // once set, framesReady is the clip's length
};

}  // namespace engine
