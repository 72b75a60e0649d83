// Reads a sound file (Ogg Vorbis through stb_vorbis, WAV through SDL) into a DecodedSound at
// the output's rate, keeping mono clips mono. Opening reads the file and checks it can be
// decoded. An Ogg at the output's rate (the music) is then decoded in pieces, on another
// thread if wanted, while it already plays from the frames ready; a clip at another rate (the
// spoken clips, short) is decoded and converted whole when opened, by SDL's converter, which
// keeps every frame of its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/DecodedSound.h"

struct stb_vorbis;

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
  // Makes the whole clip from `bytes` of samples in SDL's `format`, at `rate`.
  bool convertWhole(const std::uint8_t* bytes, std::size_t length, std::uint16_t format,
                    int channels, int rate, int outputRate, std::string& error);
  void finishOgg();

  std::vector<unsigned char> file_;
  stb_vorbis* vorbis_ = nullptr;  // while an Ogg is decoded in pieces
  std::shared_ptr<DecodedSound> clip_;
  std::size_t written_ = 0;  // frames in the clip so far
  std::vector<std::int16_t> piece_;
};

}  // namespace engine
