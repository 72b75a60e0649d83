// The sound-effect singleton's creation rule and its effects.
#include "game/audio/S_SoundScript.h"

#include "engine/resources/Resources.h"
#include "engine/world/World.h"
#include "game/singleton/SceneSingleton.h"

namespace Assets::Scripts::AView {

// Maps an effect's enum value to its clip and plays that on the audio source awake() finds on the
// same object. Callers can use the static play(), which does nothing when no instance lives, or
// call playSound() on an instance.
void S_SoundScript::awake() {
  mAudioSource = getComponent<engine::AudioSource>();
  claimSceneSingleton(mInstance, *this);
}

void S_SoundScript::onDestroy() {
  releaseSceneSingleton(mInstance, *this);
}

engine::GameObject& S_SoundScript::buildSceneObject(engine::World& pWorld) {
  engine::GameObject& sound = pWorld.createObject("S_Sound");
  // The behaviour is added before the audio source that its awake() looks up, so this must run
  // while awake is held back, as inside World::build(); otherwise the handle stays empty and no
  // effect is heard.
  auto& effects = sound.addComponent<S_SoundScript>();
  sound.addComponent<engine::AudioSource>().setPlayOnAwake(false);
  engine::Resources& resources = pWorld.resources();
  effects.PAudioClip_Click = resources.loadAudioClip("sound/Click");
  effects.PAudioClip_Elephant = resources.loadAudioClip("sound/Elephant");
  effects.PAudioClip_Swap = resources.loadAudioClip("sound/Swap");
  effects.PAudioClip_Chime = resources.loadAudioClip("sound/Chime");
  effects.PAudioClip_Cheer = resources.loadAudioClip("sound/Cheer");
  return sound;
}

void S_SoundScript::play(Enum::EnumSound pEnumSound) {
  if (S_SoundScript* sound = getInstance()) sound->playSound(pEnumSound);
}

void S_SoundScript::setVolume(float pVolume) {
  if (mAudioSource) mAudioSource->setVolume(pVolume);
}

void S_SoundScript::playSound(Enum::EnumSound pEnumSound) {
  if (!mIsSoundOn || !mAudioSource) return;
  // Points at the chosen member, which avoids copying the shared_ptr; whether a clip is there is
  // tested after the switch.
  const std::shared_ptr<const engine::AudioClip>* clip = nullptr;
  switch (pEnumSound) {
    case Enum::EnumSound::Elephant:
      clip = &PAudioClip_Elephant;
      break;
    case Enum::EnumSound::Click:
      clip = &PAudioClip_Click;
      break;
    case Enum::EnumSound::Swap:
      clip = &PAudioClip_Swap;
      break;
    case Enum::EnumSound::Chime:
      clip = &PAudioClip_Chime;
      break;
    case Enum::EnumSound::Cheer:
      clip = &PAudioClip_Cheer;
      break;
    default:
      return;
  }
  if (*clip) mAudioSource->playOneShot(*clip);
}

}  // namespace Assets::Scripts::AView
