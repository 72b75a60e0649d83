// The switches and volumes handed to the music and effect singletons and to the voice.
#include "game/audio/AudioOptions.h"

#include "game/audio/S_MusicScript.h"
#include "game/audio/S_SoundScript.h"
#include "toolkit/localization/S_VoiceScript.h"

namespace Assets::Scripts::AView {

// Pushes one set of options to the effects, the music and the voice. IsSoundOn switches all three,
// while each has its own volume, converted by toGain(). Effects and music are skipped when no
// instance lives.
void applyAudioOptions(const Pref::PreferencesGameOptions& pOptions) {
  using Options = Pref::PreferencesGameOptions;
  if (S_SoundScript* sound = S_SoundScript::getInstance()) {
    sound->setIsSoundOn(pOptions.IsSoundOn);
    sound->setVolume(Options::toGain(pOptions.SoundVolume));
  }
  if (S_MusicScript* music = S_MusicScript::getInstance()) {
    // This only stores the flag: music already playing goes on until stopMusic() is called.
    music->setIsMusicOn(pOptions.IsSoundOn);
    music->setVolume(Options::toGain(pOptions.MusicVolume));
  }
  UUtility::S_VoiceScript::setIsSoundOn(pOptions.IsSoundOn);
  UUtility::S_VoiceScript::setIsVoiceOn(pOptions.IsVoiceOn);
  UUtility::S_VoiceScript::setVolume(Options::toGain(pOptions.VoiceVolume));
}

}  // namespace Assets::Scripts::AView
