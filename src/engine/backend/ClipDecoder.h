// Reads a sound file (Ogg Vorbis through stb_vorbis, WAV through SDL) into an DecodedSound at
// the output's rate, keeping mono clips mono. Opening reads the file and checks it can be
// decoded; the decoding itself can then run in pieces, on another thread if wanted, while the
// clip already plays from the frames ready.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/DecodedSound.h"

struct stb_vorbis;
struct _SDL_AudioStream;

namespace engine {

class ClipDecoder {
 public:
  // Null, with `error` saying why, when the file is missing or not a clip this can decode.
  static std::unique_ptr<ClipDecoder> open(const std::string& path, int outputRate,
                                           std::string& error);
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  // The clip being filled: sized from the start, with its frames published as decoded.
  const std::shared_ptr<DecodedSound>& clip() const { return clip_; }
  // Decodes the next piece; false once the clip is complete.
  bool decodeSome();
  void decodeAll() {
    while (decodeSome()) {
    }
  }

 private:
  ClipDecoder() = default;
  bool openOgg(int outputRate, std::string& error);
  bool openWav(int outputRate, std::string& error);
  // Moves what the converter has ready into the clip; `last` flushes it and ends the clip.
  void takeConverted(bool last);
  void append(const std::int16_t* samples, std::size_t frames);

  std::vector<unsigned char> file_;
  stb_vorbis* vorbis_ = nullptr;
  _SDL_AudioStream* converter_ = nullptr;  // null when the file is at the output's rate
  std::shared_ptr<DecodedSound> clip_;
  std::size_t written_ = 0;  // frames in the clip so far
  std::vector<std::int16_t> piece_;
};

}  // namespace engine
