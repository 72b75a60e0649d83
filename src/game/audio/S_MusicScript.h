// The scene-spanning music singleton: its object's audio source plays the music by itself
// when it comes alive (a setting of the scene); the menu stops and restarts it with the
// sound option. The first instance survives scene changes, later copies remove themselves.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class S_MusicScript : public engine::Behaviour {
 public:
  static S_MusicScript* getInstance() { return mInstance.get(); }

  void setIsMusicOn(bool pIsMusicOn) { mIsMusicOn = pIsMusicOn; }
  bool getIsMusicOn() const { return mIsMusicOn; }
  // Starts the source's clip while the flag is on; otherwise nothing.
  void playMusic();
  // Stops the source whatever the flag.
  void stopMusic();
  // The music's loudness, 0-1, also while it plays.
  void setVolume(float pVolume);

  // Set in the scene; the source's own clip is what plays.
  std::shared_ptr<const engine::AudioClip> PAudioClip_Music;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::Handle<engine::AudioSource> mAudioSource;
  bool mIsMusicOn = true;
  static inline engine::Handle<S_MusicScript> mInstance;
};

}  // namespace Assets::Scripts::AView
