// Audio sources on the world's audio device.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/world/World.h"

namespace engine {

// Turns a source's settings into calls on the world's audio device, which knows sounds by voice
// id. The clip has one id in voice_, where 0 means none; one-shots keep theirs in oneShots_ until
// stop ends them or a later one-shot finds them finished. A volume change reaches only the clip's
// voice, since one-shots take theirs when they start.
void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) world().audio().setVolume(voice_, volume_);
}

void AudioSource::play() {
  if (!clip_) return;
  AudioDevice& device = world().audio();
  if (voice_) device.stop(voice_);
  voice_ = device.play(clip_->file, loop_, volume_);
}

void AudioSource::stop() {
  AudioDevice& device = world().audio();
  if (voice_) device.stop(voice_);
  voice_ = 0;
  for (int v : oneShots_) {
    if (device.isPlaying(v)) device.stop(v);
  }
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && world().audio().isPlaying(voice_); }

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  AudioDevice& device = world().audio();
  std::erase_if(oneShots_, [&](int v) { return !device.isPlaying(v); });
  if (const int v = device.play(clip->file, false, std::clamp(volume_ * volumeScale, 0.0f, 1.0f))) {
    oneShots_.push_back(v);
  }
}

void AudioSource::onEnable() {
  // autoPlayed_ stays set, so enabling the source again does not restart the clip.
  if (playOnAwake_ && !autoPlayed_) {
    autoPlayed_ = true;
    play();
  }
}

}  // namespace engine
