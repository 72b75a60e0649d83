// The music singleton's creation rule, start and stop.
#include "game/audio/S_MusicScript.h"

#include "engine/world/World.h"
#include "game/singleton/SceneSingleton.h"

namespace Assets::Scripts::AView {

// Finds the audio source on its own object and passes play, stop and volume calls on to it; each
// does nothing without a source, and only playing also depends on the flag.
void S_MusicScript::awake() {
  mAudioSource = getComponent<engine::AudioSource>();
  claimSceneSingleton(mInstance, *this);
}

void S_MusicScript::onDestroy() {
  releaseSceneSingleton(mInstance, *this);
}

void S_MusicScript::playMusic() {
  if (mIsMusicOn && mAudioSource) mAudioSource->play();
}

void S_MusicScript::setVolume(float pVolume) {
  if (mAudioSource) mAudioSource->setVolume(pVolume);
}

void S_MusicScript::stopMusic() {
  if (mAudioSource) mAudioSource->stop();
}

}  // namespace Assets::Scripts::AView
