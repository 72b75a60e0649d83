// SDL_mixer output with the silent fallback; voices map to channels and stale ids are ignored.
#include "engine/backend/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/BackendLog.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kInitialVoices = 16;
constexpr int kMaxVoices = 64;

int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  mOpen = openOutput();
  if (mOpen) {
    Mix_Init(MIX_INIT_OGG);
    mChannelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialVoices)), 0);
  }
}

bool MixerAudioDevice::openOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0) {
    return true;
  }
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  mSilent = true;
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
  if (!mOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (mStream) Mix_FreeMusic(mStream);
  for (auto& [path, chunk] : mClips) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::clip(const std::string& path) {
  auto it = mClips.find(path);
  if (it != mClips.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk)
    backendLog(BackendLogLevel::Error, "audio: cannot load '" + path + "': " + Mix_GetError());
  mClips.emplace(path, chunk);  // a failure is remembered, so it is reported once
  return chunk;
}

int MixerAudioDevice::play(const std::string& path, bool loop, float volume) {
  if (!mOpen) return 0;
  if (loop && (mStreamVoice == 0 || Mix_PlayingMusic() == 0)) return playStream(path, volume);
  return playChunk(path, loop, volume);
}

int MixerAudioDevice::playStream(const std::string& path, float volume) {
  if (mStream) Mix_FreeMusic(mStream);
  mStreamVoice = 0;
  mStream = Mix_LoadMUS(path.c_str());
  if (!mStream || Mix_PlayMusic(mStream, -1) != 0) {
    // not streamable (or no music voice): play it as a decoded clip, which reports a bad file
    if (mStream) Mix_FreeMusic(mStream);
    mStream = nullptr;
    return playChunk(path, true, volume);
  }
  Mix_VolumeMusic(mixVolume(volume));
  mStreamVoice = newVoice();
  return mStreamVoice;
}

int MixerAudioDevice::playChunk(const std::string& path, bool loop, float volume) {
  Mix_Chunk* chunk = clip(path);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 && static_cast<int>(mChannelVoice.size()) < kMaxVoices) {
    const int grown = std::min(kMaxVoices, static_cast<int>(mChannelVoice.size()) * 2);
    mChannelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(grown)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(mChannelVoice.size())) return 0;
  Mix_Volume(channel, mixVolume(volume));
  const int voice = newVoice();
  mChannelVoice[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int MixerAudioDevice::newVoice() {
  const int voice = mNextVoice++;
  if (mNextVoice <= 0) mNextVoice = 1;
  return voice;
}

int MixerAudioDevice::channelOf(int voice) const {
  if (voice <= 0) return -1;
  const auto it = std::find(mChannelVoice.begin(), mChannelVoice.end(), voice);
  return it == mChannelVoice.end() ? -1 : static_cast<int>(it - mChannelVoice.begin());
}

void MixerAudioDevice::stop(int voice) {
  if (voice > 0 && voice == mStreamVoice) {
    Mix_HaltMusic();
    mStreamVoice = 0;
    return;
  }
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  mChannelVoice[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudioDevice::isPlaying(int voice) const {
  if (voice > 0 && voice == mStreamVoice) return Mix_PlayingMusic() != 0;
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::setVolume(int voice, float volume) {
  if (voice > 0 && voice == mStreamVoice) {
    Mix_VolumeMusic(mixVolume(volume));
    return;
  }
  const int channel = channelOf(voice);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

}  // namespace engine
