// The music singleton's creation rule, start and stop.
#include "game/audio/S_MusicScript.h"

#include "engine/world/World.h"

namespace Assets::Scripts::AView {

void S_MusicScript::awake() {
  mAudioSource = getComponent<engine::AudioSource>();
  if (mInstance && mInstance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  mInstance = this;
  world().dontDestroyOnLoad(gameObject());
}

void S_MusicScript::onDestroy() {
  if (mInstance.get() == this) mInstance = nullptr;
}

void S_MusicScript::playMusic() {
  if (mIsMusicOn && mAudioSource) mAudioSource->play();
}

void S_MusicScript::stopMusic() {
  if (mAudioSource) mAudioSource->stop();
}

}  // namespace Assets::Scripts::AView
