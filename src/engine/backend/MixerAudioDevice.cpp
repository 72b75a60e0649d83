// SDL_mixer output with the silent fallback; voices map to channels and stale ids are ignored.
#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/AlsaErrorLines.h"
#include "engine/backend/BackendLog.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// Samples per buffer: SDL's audio thread wakes once per buffer (21.5 times a second), and a
// tap's click waits at most one buffer (46 ms) before it is heard.
constexpr int kChunkSize = 2048;
constexpr int kInitialVoices = 16;
constexpr int kMaxVoices = 64;

// Volumes outside 0 to 1 are clamped, then scaled to the mixer's 128 steps: 0.5 becomes 64.
int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// The table's size is also the number of channels startOutput() will ask for; an entry of 0 means
// no voice.
MixerAudioDevice::MixerAudioDevice() : channelVoice_(kInitialVoices, 0) {}

bool MixerAudioDevice::startOutput() {
  // A failed opening is final: `unavailable_` makes later calls return at once instead of trying
  // the drivers again for every sound.
  if (open_ || unavailable_) return open_;
  open_ = openOutput();
  unavailable_ = !open_;
  if (open_) {
    Mix_Init(MIX_INIT_OGG);
    const int channels = static_cast<int>(channelVoice_.size());
    // The table takes the count the mixer grants, so its indices match real channels. After a
    // reopening it asks for the grown count, not the initial one.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(channels)), 0);
    lastHeardMs_ = SDL_GetTicks64();
  }
  return open_;
}

double MixerAudioDevice::secondsQuiet() {
  if (!open_) return 0.0;
  const std::uint64_t now = SDL_GetTicks64();
  // The time is refreshed when this is called, so a sound that ends between two calls counts as
  // quiet from the earlier one, or from the last play() if that came later.
  if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) lastHeardMs_ = now;
  return static_cast<double>(now - lastHeardMs_) / 1000.0;
}

void MixerAudioDevice::closeOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (stream_) Mix_FreeMusic(stream_);
  stream_ = nullptr;
  streamVoice_ = 0;
  // Forgetting the voices makes ids from before the close match nothing once the output opens
  // again.
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
  Mix_CloseAudio();  // decoded clips stay: the output opens again in the same format
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool MixerAudioDevice::openOutput() {
  routeAlsaErrorsToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0) {
    return true;
  }
  // Copied now, because the calls below can overwrite SDL's error text.
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The driver hint is read when the audio subsystem starts, so it is set between the quit and the
  // second init. It stays set, so reopening after closeOutput() uses the dummy driver too.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  silent_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0) {
    backendLog(BackendLogLevel::Warning,
               "audio: no sound device (" + reason + "); playing silently");
    return true;
  }
  backendLog(BackendLogLevel::Warning, "audio: no sound output at all (" + reason + ", then " +
                                           SDL_GetError() + "); playing silently");
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (stream_) Mix_FreeMusic(stream_);
  for (auto& [path, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  // Playback is halted and the clips are freed by now; this return skips just the closing of the
  // device and the mixer.
  if (leaveOpen_) return;
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

// Loading converts to the output's format and so needs it open, which play() ensures first. The
// map owns the chunks until destruction, since channels play straight from them.
Mix_Chunk* MixerAudioDevice::clip(const std::string& path) {
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk)
    backendLog(BackendLogLevel::Error, "audio: cannot load '" + path + "': " + Mix_GetError());
  clips_.emplace(path, chunk);  // a failure is remembered, so it is reported once
  return chunk;
}

int MixerAudioDevice::play(const std::string& path, bool loop, float volume) {
  if (!startOutput()) return 0;
  lastHeardMs_ = SDL_GetTicks64();
  // A loop takes the music voice when none holds it or its music has ended; otherwise it becomes a
  // looping chunk.
  if (loop && (streamVoice_ == 0 || Mix_PlayingMusic() == 0)) return playStream(path, volume);
  return playChunk(path, loop, volume);
}

int MixerAudioDevice::playStream(const std::string& path, float volume) {
  if (stream_) Mix_FreeMusic(stream_);
  streamVoice_ = 0;
  stream_ = Mix_LoadMUS(path.c_str());
  if (!stream_ || Mix_PlayMusic(stream_, -1) != 0) {
    // not streamable (or no music voice): play it as a decoded clip, which reports a bad file
    if (stream_) Mix_FreeMusic(stream_);
    stream_ = nullptr;
    return playChunk(path, true, volume);
  }
  Mix_VolumeMusic(mixVolume(volume));
  streamVoice_ = newVoice();
  return streamVoice_;
}

int MixerAudioDevice::playChunk(const std::string& path, bool loop, float volume) {
  Mix_Chunk* chunk = clip(path);
  if (!chunk) return 0;
  // Channel -1 asks for any free one; a loop count of -1 repeats endlessly and 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With every channel busy the count doubles, 16 to 32 to 64. Beyond that the new sound is
  // dropped and 0 returned, and those playing go on.
  if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxVoices) {
    const int grown = std::min(kMaxVoices, static_cast<int>(channelVoice_.size()) * 2);
    channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(grown)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
  Mix_Volume(channel, mixVolume(volume));
  const int voice = newVoice();
  // This overwrites the id of the sound that last used the channel. If voice 5 ended there and
  // voice 9 takes over, stop(5) finds nothing and leaves 9 playing.
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

// Streams and channels draw from one counter, so stop(), isPlaying() and setVolume() can tell from
// the id which kind they have. 0 is kept for "no voice".
int MixerAudioDevice::newVoice() {
  const int voice = nextVoice_++;
  if (nextVoice_ <= 0) nextVoice_ = 1;
  return voice;
}

int MixerAudioDevice::channelOf(int voice) const {
  // Without this check, 0 would match the first unused channel.
  if (voice <= 0) return -1;
  const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioDevice::stop(int voice) {
  if (voice > 0 && voice == streamVoice_) {
    Mix_HaltMusic();
    // The halted music stays loaded until the next stream, closeOutput() or the destructor frees
    // it.
    streamVoice_ = 0;
    return;
  }
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudioDevice::isPlaying(int voice) const {
  if (voice > 0 && voice == streamVoice_) return Mix_PlayingMusic() != 0;
  const int channel = channelOf(voice);
  // A channel keeps its id after its sound ends, so finding the id is not enough and the mixer is
  // asked as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::setVolume(int voice, float volume) {
  if (voice > 0 && voice == streamVoice_) {
    Mix_VolumeMusic(mixVolume(volume));
    return;
  }
  const int channel = channelOf(voice);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

}  // namespace engine
