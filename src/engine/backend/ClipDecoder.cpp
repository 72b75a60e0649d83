// Ogg files are decoded a piece at a time straight into the clip when they are at the
// output's rate, else through SDL's resampler; WAV files are small and converted at once.
#include "engine/backend/ClipDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

constexpr std::size_t kPieceFrames = 4096;
// The resampler's output can run a few frames past the exact ratio.
constexpr std::size_t kResampleSlack = 1024;

bool readFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read the file";
    return false;
  }
  return true;
}

bool looksLikeOgg(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
}

}  // namespace

std::unique_ptr<ClipDecoder> ClipDecoder::open(const std::string& path, int outputRate,
                                               std::string& error) {
  std::unique_ptr<ClipDecoder> decoder(new ClipDecoder());
  if (!readFile(path, decoder->file_, error)) return nullptr;
  const bool opened = looksLikeOgg(decoder->file_) ? decoder->openOgg(outputRate, error)
                                                   : decoder->openWav(outputRate, error);
  if (!opened) return nullptr;
  return decoder;
}

ClipDecoder::~ClipDecoder() {
  if (vorbis_) stb_vorbis_close(vorbis_);
  if (converter_) SDL_FreeAudioStream(converter_);
}

bool ClipDecoder::openOgg(int outputRate, std::string& error) {
  int code = 0;
  vorbis_ = stb_vorbis_open_memory(file_.data(), static_cast<int>(file_.size()), &code, nullptr);
  if (!vorbis_) {
    error = "not a readable Ogg Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
  const std::size_t frames = stb_vorbis_stream_length_in_samples(vorbis_);
  if (frames == 0 || info.sample_rate == 0) {
    error = "an Ogg Vorbis file without samples";
    return false;
  }
  const int channels = std::min(info.channels, 2);  // stb_vorbis mixes more down to two
  std::size_t capacity = frames;
  if (static_cast<int>(info.sample_rate) != outputRate) {
    converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
                                    static_cast<int>(info.sample_rate), AUDIO_S16SYS,
                                    static_cast<Uint8>(channels), outputRate);
    if (!converter_) {
      error = std::string("cannot resample it: ") + SDL_GetError();
      return false;
    }
    capacity = frames * static_cast<std::size_t>(outputRate) / info.sample_rate + kResampleSlack;
  }
  clip_ = std::make_shared<DecodedSound>(channels, capacity);
  piece_.resize(kPieceFrames * static_cast<std::size_t>(channels));
  return true;
}

bool ClipDecoder::openWav(int outputRate, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
  if (!in || !SDL_LoadWAV_RW(in, 1, &spec, &data, &length)) {
    error = std::string("not a readable Ogg Vorbis or WAV file (") + SDL_GetError() + ")";
    return false;
  }
  const Uint8 channels = static_cast<Uint8>(std::min<int>(spec.channels, 2));
  converter_ =
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, outputRate);
  const bool converted = converter_ &&
                         SDL_AudioStreamPut(converter_, data, static_cast<int>(length)) == 0 &&
                         SDL_AudioStreamFlush(converter_) == 0;
  SDL_FreeWAV(data);
  if (!converted) {
    error = std::string("cannot convert it: ") + SDL_GetError();
    return false;
  }
  const auto bytesPerFrame = static_cast<std::size_t>(channels) * sizeof(std::int16_t);
  clip_ = std::make_shared<DecodedSound>(
      channels, static_cast<std::size_t>(SDL_AudioStreamAvailable(converter_)) / bytesPerFrame);
  takeConverted(true);
  file_.clear();
  return true;
}

void ClipDecoder::append(const std::int16_t* samples, std::size_t frames) {
  const auto channels = static_cast<std::size_t>(clip_->channels);
  frames = std::min(frames, clip_->capacity - written_);
  std::copy_n(samples, frames * channels, clip_->samples.get() + written_ * channels);
  written_ += frames;
}

void ClipDecoder::takeConverted(bool last) {
  if (last) SDL_AudioStreamFlush(converter_);
  const auto bytesPerFrame = static_cast<std::size_t>(clip_->channels) * sizeof(std::int16_t);
  std::vector<std::int16_t> buffer(kPieceFrames * static_cast<std::size_t>(clip_->channels));
  for (;;) {
    const int got = SDL_AudioStreamGet(converter_, buffer.data(),
                                       static_cast<int>(buffer.size() * sizeof(std::int16_t)));
    if (got <= 0) break;
    append(buffer.data(), static_cast<std::size_t>(got) / bytesPerFrame);
  }
  clip_->publish(written_, last);
}

bool ClipDecoder::decodeSome() {
  if (clip_->complete.load(std::memory_order_relaxed)) return false;
  const int channels = clip_->channels;
  const int frames = stb_vorbis_get_samples_short_interleaved(vorbis_, channels, piece_.data(),
                                                              static_cast<int>(piece_.size()));
  const bool last = frames <= 0;
  if (!converter_) {
    if (!last) append(piece_.data(), static_cast<std::size_t>(frames));
    clip_->publish(written_, last);
  } else {
    if (!last) {
      SDL_AudioStreamPut(converter_, piece_.data(),
                         frames * channels * static_cast<int>(sizeof(std::int16_t)));
    }
    takeConverted(last);
  }
  if (last) {
    stb_vorbis_close(vorbis_);
    vorbis_ = nullptr;
    file_.clear();
    file_.shrink_to_fit();
  }
  return !last;
}

}  // namespace engine
