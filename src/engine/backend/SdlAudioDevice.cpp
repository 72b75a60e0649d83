// SDL's audio device driven by the VoiceMixer, with the silent fallback; stale ids are ignored.
// A browser build has no threads: there a loop is decoded whole before it starts.
#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/backend/AlsaErrorLines.h"
#include "engine/backend/BackendLog.h"
#include "engine/backend/ClipDecoder.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// Frames per buffer: SDL's audio thread wakes once per buffer (21.5 times a second), and a
// tap's click waits at most one buffer (46 ms) before it is heard.
constexpr int kBufferFrames = 2048;

#ifdef __EMSCRIPTEN__
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

// Holds SDL's lock of the output while the mixer is touched (no-op while it is closed).
class OutputLock {
 public:
  explicit OutputLock(SDL_AudioDeviceID output) : output_(output) {
    if (output_) SDL_LockAudioDevice(output_);
  }
  ~OutputLock() {
    if (output_) SDL_UnlockAudioDevice(output_);
  }
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;

 private:
  SDL_AudioDeviceID output_;
};

}  // namespace

void SdlAudioDevice::fill(void* device, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  self->mixer_.mix(reinterpret_cast<std::int16_t*>(stream),
                   static_cast<std::size_t>(bytes) / (kChannels * sizeof(std::int16_t)));
}

bool SdlAudioDevice::startOutput() {
  if (output_ || unavailable_) return output_ != 0;
  unavailable_ = !openOutput();
  if (output_) {
    SDL_PauseAudioDevice(output_, 0);
    lastHeardMs_ = SDL_GetTicks64();
  }
  return output_ != 0;
}

bool SdlAudioDevice::openOutput() {
  routeAlsaErrorsToLog();
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::fill;
  wanted.userdata = this;
  const auto tryOpen = [&] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);  // SDL converts if needed
    if (output_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return output_ != 0;
  };
  if (tryOpen()) return true;
  const std::string reason = SDL_GetError();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  silent_ = true;
  if (tryOpen()) {
    backendLog(BackendLogLevel::Warning,
               "audio: no sound device (" + reason + "); playing silently");
    return true;
  }
  backendLog(BackendLogLevel::Warning, "audio: no sound output at all (" + reason + ", then " +
                                           SDL_GetError() + "); playing silently");
  return false;
}

double SdlAudioDevice::secondsQuiet() {
  if (!output_) return 0.0;
  const std::uint64_t now = SDL_GetTicks64();
  {
    OutputLock lock(output_);
    if (mixer_.anyPlaying()) lastHeardMs_ = now;
  }
  return static_cast<double>(now - lastHeardMs_) / 1000.0;
}

void SdlAudioDevice::closeOutput() {
  if (!output_) return;
  SDL_CloseAudioDevice(output_);  // decoded clips stay: the output opens again in the same format
  output_ = 0;
  mixer_.stopAll();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioDevice::~SdlAudioDevice() {
  closing_ = true;
  for (std::thread& decoding : decoding_) decoding.join();
  if (!output_) return;
  if (leaveOpen_) {
    SDL_PauseAudioDevice(output_, 1);  // under SDL's lock: no buffer is mixed from here on
    return;
  }
  closeOutput();
}

std::shared_ptr<const DecodedSound> SdlAudioDevice::clip(const std::string& path, bool loop) {
  if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::string error;
  std::unique_ptr<ClipDecoder> decoder = ClipDecoder::open(path, kFrequency, error);
  if (!decoder) {
    backendLog(BackendLogLevel::Error, "audio: cannot load '" + path + "': " + error);
    clips_.emplace(path, nullptr);  // a failure is remembered, so it is reported once
    return nullptr;
  }
  std::shared_ptr<const DecodedSound> clip = decoder->clip();
  if (kHasThreads && loop) {
    decoding_.emplace_back([this, decoder = std::move(decoder)] {
      while (!closing_ && decoder->decodeSome()) {
      }
    });
  } else {
    decoder->decodeAll();
  }
  clips_.emplace(path, clip);
  return clip;
}

void SdlAudioDevice::openHeldOutput() {
  held_ = false;
  if (mixer_.anyPlaying()) startOutput();
}

int SdlAudioDevice::play(const std::string& path, bool loop, float volume) {
  if (unavailable_ || (!held_ && !startOutput())) return 0;
  lastHeardMs_ = SDL_GetTicks64();
  std::shared_ptr<const DecodedSound> decoded = clip(path, loop);
  if (!decoded) return 0;
  OutputLock lock(output_);
  return mixer_.start(std::move(decoded), loop, volume);
}

void SdlAudioDevice::stop(int voice) {
  OutputLock lock(output_);
  mixer_.stop(voice);
}

bool SdlAudioDevice::isPlaying(int voice) const {
  OutputLock lock(output_);
  return mixer_.isPlaying(voice);
}

void SdlAudioDevice::setVolume(int voice, float volume) {
  OutputLock lock(output_);
  mixer_.setVolume(voice, volume);
}

}  // namespace engine
