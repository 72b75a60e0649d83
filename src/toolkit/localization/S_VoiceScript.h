// The voice that reads language-table keys aloud for children who cannot read yet. A key's
// clip is "sound/voice/LANG/NAME" in the language the translator has loaded; one clip plays at
// a time, a new text stops the one before and the lines of a text are read in turn. It lives
// on an object of the current scene, made on first use, so leaving the scene ends its speech.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "library/core/CEnumLanguage.h"

namespace engine {
class World;
}

namespace Assets::Scripts::UUtility {

class S_VoiceScript : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "S_Voice";
  static constexpr std::size_t kClipNameLength = 48;

  // The clip's file name for a key, as the content pipeline writes it: the key's letters in
  // lower case and its digits, every other run of characters one "_", at most 48 characters.
  static std::string clipName(std::string_view pKey);
  // Texts a grown-up reads (keys beginning with "GrownUps_") have no clip and are never read
  // aloud; every other key of the language tables is spoken. The content pipeline and the
  // clip check follow the same rule.
  static constexpr std::string_view kUnspokenPrefix = "GrownUps_";
  static bool isSpoken(std::string_view pKey) { return !pKey.starts_with(kUnspokenPrefix); }
  // "sound/voice/en", "sound/voice/zh_TW", "sound/voice/zh_CN", "sound/voice/ja"; empty for
  // None or any other value.
  static std::string getVoiceFolder(CUtility::CEnumLanguage pEnumLanguage);

  // The two switches every scene's voice follows: the game's one sound switch and the
  // voice's own. Turning either off stops what is being said.
  static void setIsSoundOn(bool pIsOn);
  static void setIsVoiceOn(bool pIsOn);
  static bool getIsOn() { return sIsSoundOn && sIsVoiceOn; }
  // The voice's loudness, 0-1, from its next clip on.
  static void setVolume(float pVolume);
  static float getVolume() { return sVolume; }

  // Reads pText in pWorld's scene (its voice object made on first use): the whole text when
  // it is a key with a clip, else each line that has one, in turn. Nothing while a switch is
  // off, while no language is loaded, or for keys without a clip in that language. What was
  // being said stops, unless pAfterCurrent: then pText waits its turn.
  static void say(engine::World& pWorld, const std::string& pText, bool pAfterCurrent = false);
  // Stops the scene's voice, when there is one.
  static void silence();
  static S_VoiceScript* getInstance() { return mInstance.get(); }

  void speak(const std::string& pText, bool pAfterCurrent = false);
  void stop();
  // A clip is playing or waiting its turn.
  bool isSpeaking() const;

 protected:
  void awake() override;
  void update(float pDeltaTime) override;
  void onDestroy() override;

 private:
  std::shared_ptr<const engine::AudioClip> findClip(const std::string& pKey) const;
  void playNext();

  engine::Handle<engine::AudioSource> mAudioSource;
  std::deque<std::shared_ptr<const engine::AudioClip>> mWaiting;
  static inline engine::Handle<S_VoiceScript> mInstance;
  static inline bool sIsSoundOn = true;
  static inline bool sIsVoiceOn = true;
  static inline float sVolume = 1.0f;
};

}  // namespace Assets::Scripts::UUtility
