// Ogg files at the output's rate are decoded a piece at a time straight into the clip; other
// clips whole, through SDL_ConvertAudio: SDL's audio stream, in the SDL that Debian 12 ships,
// leaves out the last thousand or so frames of a resampled clip when it is flushed.
#include "engine/backend/ClipDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// Reads a sound file into memory and turns it into a 16-bit clip of one or two channels at the
// output's rate. An Ogg file already at that rate leaves open with an empty clip, which repeated
// decodeSome calls fill and publish until one returns false. Everything else passes through
// convertWhole and is complete when open returns. The Vorbis decoder reads from file_, so the
// bytes must stay in place until it is closed.
constexpr std::size_t kPieceFrames = 4096;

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
  // Dropping the decoder here also closes a Vorbis handle that openOgg had already opened.
  if (!opened) return nullptr;
  return decoder;
}

ClipDecoder::~ClipDecoder() {
  if (vorbis_) stb_vorbis_close(vorbis_);
}

bool ClipDecoder::openOgg(int outputRate, std::string& error) {
  int code = 0;
  vorbis_ = stb_vorbis_open_memory(file_.data(), static_cast<int>(file_.size()), &code, nullptr);
  if (!vorbis_) {
    error = "not a readable Ogg Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
  // Counted per channel, so this is a number of frames whatever the channel count.
  const std::size_t frames = stb_vorbis_stream_length_in_samples(vorbis_);
  if (frames == 0 || info.sample_rate == 0) {
    error = "an Ogg Vorbis file without samples";
    return false;
  }
  const int channels = std::min(info.channels, 2);  // stb_vorbis mixes more down to two
  clip_ = std::make_shared<DecodedSound>(channels, frames);
  piece_.resize(kPieceFrames * static_cast<std::size_t>(channels));
  if (static_cast<int>(info.sample_rate) == outputRate) return true;
  // at another rate: decoded here into the clip as it is, then converted whole
  const std::shared_ptr<DecodedSound> decoded = clip_;
  // convertWhole puts a new clip in clip_, so the local pointer is what keeps the source samples
  // alive while they are converted.
  decodeAll();
  return convertWhole(
      reinterpret_cast<const std::uint8_t*>(decoded->samples.get()),
      decoded->framesReady * static_cast<std::size_t>(channels) * sizeof(std::int16_t),
      AUDIO_S16SYS, channels, static_cast<int>(info.sample_rate), outputRate, error);
}

bool ClipDecoder::openWav(int outputRate, std::string& error) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
  // The 1 makes SDL close the stream whether or not loading succeeds; the samples it returns need
  // SDL_FreeWAV, which can follow at once because convertWhole copies them.
  if (!in || !SDL_LoadWAV_RW(in, 1, &wav, &data, &length)) {
    error = std::string("not a readable Ogg Vorbis or WAV file (") + SDL_GetError() + ")";
    return false;
  }
  const bool converted =
      convertWhole(data, length, wav.format, wav.channels, wav.freq, outputRate, error);
  SDL_FreeWAV(data);
  file_.clear();
  return converted;
}

bool ClipDecoder::convertWhole(const std::uint8_t* bytes, std::size_t length, std::uint16_t format,
                               int channels, int rate, int outputRate, std::string& error) {
  const int outChannels = std::min(channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                        static_cast<Uint8>(outChannels), outputRate) < 0) {
    error = std::string("cannot convert it: ") + SDL_GetError();
    return false;
  }
  cvt.len = static_cast<int>(length);
  // SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
  // times the input.
  std::vector<std::uint8_t> buffer(length * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::copy_n(bytes, length, buffer.begin());
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = std::string("cannot convert it: ") + SDL_GetError();
    return false;
  }
  // With no conversion needed the buffer still holds the plain copy, so the input length stands.
  const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  // Two bytes per sample: 4000 bytes of stereo are 1000 frames.
  const std::size_t frames = converted / (static_cast<std::size_t>(outChannels) * 2);
  clip_ = std::make_shared<DecodedSound>(outChannels, frames);
  std::copy_n(buffer.data(), frames * static_cast<std::size_t>(outChannels) * 2,
              reinterpret_cast<std::uint8_t*>(clip_->samples.get()));
  // Already complete, so decodeSome returns false on this clip without touching vorbis_, which is
  // null after a WAV.
  clip_->publish(frames, true);
  return true;
}

// Closes the decoder before releasing the bytes it reads from. Clearing alone would keep the
// memory allocated, hence the shrink.
void ClipDecoder::finishOgg() {
  stb_vorbis_close(vorbis_);
  vorbis_ = nullptr;
  file_.clear();
  file_.shrink_to_fit();
}

bool ClipDecoder::decodeSome() {
  // Once the clip is complete the Vorbis handle may be gone, so nothing below may run.
  if (clip_->complete.load(std::memory_order_relaxed)) return false;
  const auto channels = static_cast<std::size_t>(clip_->channels);
  // The size passed counts samples over all channels, 8192 for stereo, while the result counts
  // frames, at most 4096.
  const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, clip_->channels, piece_.data(),
                                                           static_cast<int>(piece_.size()));
  // Limits the copy to the room left, so a stream that yields more than its stated length cannot
  // write past the clip.
  const std::size_t frames =
      std::min(static_cast<std::size_t>(std::max(got, 0)), clip_->capacity - written_);
  std::copy_n(piece_.data(), frames * channels, clip_->samples.get() + written_ * channels);
  written_ += frames;
  // A stream that ends early also finishes the clip, at the length written so far. With a capacity
  // of 10000 frames the pieces are 4096, 4096 and 1808, and the third is the last.
  const bool last = got <= 0 || written_ == clip_->capacity;
  // Follows the copy, so a mixer that sees the new count also sees the samples behind it.
  clip_->publish(written_, last);
  if (last) finishOgg();
  return !last;
}

}  // namespace engine
