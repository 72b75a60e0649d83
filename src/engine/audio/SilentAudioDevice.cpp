// The recording, silent audio device.
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

// Keeps two records: the voices still playing, by id, and a log of the calls that start, stop or
// change them. A voice leaves the first through stop or finishOneShots, while clear empties only
// the log, so playCount starts again from zero as looping voices go on.
int SilentAudioDevice::play(const std::string& path, bool loop, float volume) {
  const int voice = next_++;
  voices_[voice] = {path, loop};
  calls_.push_back({"play", path, voice, loop, volume});
  return voice;
}

void SilentAudioDevice::stop(int voice) {
  auto it = voices_.find(voice);
  // Logged before the erase, because the path is read from the entry about to go.
  calls_.push_back({"stop", it == voices_.end() ? std::string() : it->second.path, voice});
  if (it != voices_.end()) voices_.erase(it);
}

bool SilentAudioDevice::isPlaying(int voice) const { return voices_.count(voice) > 0; }

void SilentAudioDevice::setVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  calls_.push_back(
      {"volume", it == voices_.end() ? std::string() : it->second.path, voice, false, volume});
}

std::vector<std::string> SilentAudioDevice::playing() const {
  std::vector<std::string> out;
  // The map walks ids upwards and play hands them out rising, which gives start order.
  for (const auto& [id, v] : voices_) out.push_back(v.path);
  return out;
}

int SilentAudioDevice::playCount(const std::string& path) const {
  int n = 0;
  for (const Call& c : calls_) n += (c.op == "play" && c.path == path) ? 1 : 0;
  return n;
}

void SilentAudioDevice::finishOneShots() {
  std::erase_if(voices_, [](const auto& v) { return !v.second.loop; });
}

}  // namespace engine
