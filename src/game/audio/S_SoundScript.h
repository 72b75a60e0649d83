// The scene-spanning sound-effect singleton: plays the click, the elephant and the puzzle's
// swap, chime and cheer as overlapping one-shots on its object's audio source while its flag
// is on. The first instance survives scene changes; a copy in a scene loaded again removes
// itself.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/World.h"
#include "game/enum/EnumSound.h"

namespace Assets::Scripts::AView {

class S_SoundScript : public engine::Behaviour {
 public:
  static S_SoundScript* getInstance() { return mInstance.get(); }

  void setIsSoundOn(bool pIsSoundOn) { mIsSoundOn = pIsSoundOn; }
  bool getIsSoundOn() const { return mIsSoundOn; }
  // Nothing while the flag is off, and nothing for None or an unnamed value.
  void playSound(Enum::EnumSound pEnumSound);
  // The loudness, 0-1, of the effects played from now on.
  void setVolume(float pVolume);

  std::shared_ptr<const engine::AudioClip> PAudioClip_Click;
  std::shared_ptr<const engine::AudioClip> PAudioClip_Elephant;
  std::shared_ptr<const engine::AudioClip> PAudioClip_Swap;
  std::shared_ptr<const engine::AudioClip> PAudioClip_Chime;
  std::shared_ptr<const engine::AudioClip> PAudioClip_Cheer;

  // The scene object "S_Sound" with its audio source and every clip, as the scenes that play
  // effects carry it (the menu, and the puzzle scene when the game starts there).
  static engine::GameObject& buildSceneObject(engine::World& pWorld);
  // playSound on the living instance, when there is one.
  static void play(Enum::EnumSound pEnumSound);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::Handle<engine::AudioSource> mAudioSource;
  bool mIsSoundOn = true;
  static inline engine::Handle<S_SoundScript> mInstance;
};

}  // namespace Assets::Scripts::AView
