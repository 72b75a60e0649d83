// Voices summed in 32 bits and clipped once per buffer; volume scales like the sound
// library it replaced (a 0-128 factor), so the game sounds as loud as before.
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Holds the playing voices in one list and adds them into a 32-bit buffer each time mix is called.
// addVoice moves a voice along its clip and tells mix whether to keep it, so finished one-shots
// leave the list during mixing. A voice shares ownership of its clip, which therefore outlives the
// caller's pointer.
VoiceMixer::VoiceMixer() { voices_.reserve(kMaxVoices); }

int VoiceMixer::scaledVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
}

int VoiceMixer::start(std::shared_ptr<const DecodedSound> clip, bool loop, float volume) {
  if (!clip || static_cast<int>(voices_.size()) >= kMaxVoices) return 0;
  const int id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;
  voices_.push_back({id, std::move(clip), 0, loop, scaledVolume(volume)});
  return id;
}

VoiceMixer::Voice* VoiceMixer::find(int voice) {
  const auto it = std::find_if(voices_.begin(), voices_.end(),
                               [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::stopAll() { voices_.clear(); }

bool VoiceMixer::isPlaying(int voice) const {
  return voice > 0 && std::any_of(voices_.begin(), voices_.end(),
                                  [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::setVolume(int voice, float volume) {
  if (Voice* v = find(voice)) v->volume = scaledVolume(volume);
}

bool VoiceMixer::addVoice(Voice& voice, std::int32_t* sum, std::size_t frames) {
  const DecodedSound& clip = *voice.clip;
  std::size_t done = 0;
  while (done < frames) {
    // Read before framesReady, the reverse of the order in publish: seeing the flag set guarantees
    // the final count. The other way round, an old count could pair with a set flag and end the
    // clip early.
    const bool whole = clip.complete.load(std::memory_order_acquire);
    const std::size_t ready = clip.framesReady.load(std::memory_order_acquire);
    if (voice.position >= ready) {
      if (!whole) return true;  // the rest is still being decoded: wait
      // Without the zero check, a looping clip with no frames would spin here forever.
      if (!voice.loop || ready == 0) return false;
      voice.position = 0;
    }
    // A loop of 1000 frames at position 900, asked for 512, plays 100 and then 412 from the start.
    const std::size_t run = std::min(frames - done, ready - voice.position);
    const std::int16_t* in = clip.samples.get() + voice.position * clip.channels;
    std::int32_t* to = sum + done * 2;
    const std::int32_t volume = voice.volume;
    if (clip.channels == 1) {
      for (std::size_t i = 0; i < run; ++i) {
        const std::int32_t s = in[i] * volume;
        to[2 * i] += s;
        to[2 * i + 1] += s;
      }
    } else {
      for (std::size_t i = 0; i < 2 * run; ++i) to[i] += in[i] * volume;
    }
    voice.position += run;
    done += run;
  }
  return true;
}

void VoiceMixer::mix(std::int16_t* out, std::size_t frames) {
  if (voices_.empty()) {
    std::memset(out, 0, frames * 2 * sizeof(std::int16_t));
    return;
  }
  sum_.assign(frames * 2, 0);
  // The test itself does the mixing, and runs once per voice.
  std::erase_if(voices_, [&](Voice& v) { return !addVoice(v, sum_.data(), frames); });
  for (std::size_t i = 0; i < frames * 2; ++i) {
    // Even 64 voices at full volume stay below 2^28 in size, or reach it exactly, so the sum
    // cannot overflow; two samples of 20000 at full volume make 40000 and clip to 32767.
    out[i] = static_cast<std::int16_t>(std::clamp(sum_[i] / kFullVolume, -32768, 32767));
  }
}

}  // namespace engine
