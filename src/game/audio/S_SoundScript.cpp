// The sound-effect singleton's creation rule and its effects.
#include "game/audio/S_SoundScript.h"

#include "engine/world/World.h"
#include "game/singleton/SceneSingleton.h"

namespace Assets::Scripts::AView {

void S_SoundScript::awake() {
  mAudioSource = getComponent<engine::AudioSource>();
  claimSceneSingleton(mInstance, *this);
}

void S_SoundScript::onDestroy() {
  releaseSceneSingleton(mInstance, *this);
}

void S_SoundScript::playSound(Enum::EnumSound pEnumSound) {
  if (!mIsSoundOn || !mAudioSource) return;
  switch (pEnumSound) {
    case Enum::EnumSound::Elephant:
      if (PAudioClip_Elephant) mAudioSource->playOneShot(PAudioClip_Elephant);
      break;
    case Enum::EnumSound::Click:
      if (PAudioClip_Click) mAudioSource->playOneShot(PAudioClip_Click);
      break;
    default:
      break;
  }
}

}  // namespace Assets::Scripts::AView
