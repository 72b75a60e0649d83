// An audio source on a scene object: a clip, loop and volume, play and stop, and
// overlapping one-shots that a later play does not cut. With `playOnAwake` the clip starts
// when the object comes alive; its sounds stop when it is disabled or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // (Re)starts the clip on the source's own voice.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  bool isPlaying() const;
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

 protected:
  void onEnable() override;
  void onDisable() override { stop(); }

 private:
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool playOnAwake_ = true;
  bool autoPlayed_ = false;
  int voice_ = 0;
  std::vector<int> oneShots_;
};

}  // namespace engine
