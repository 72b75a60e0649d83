// The voice: clip names and folders, the switches, the scene's voice object and its turns.
#include "toolkit/localization/S_VoiceScript.h"

#include <algorithm>
#include <sstream>

#include "engine/world/World.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::UUtility {

using CUtility::CEnumLanguage;

// Turns text keys into sound clips and plays them one after another. say makes the scene's voice
// object when none is registered and hands the text to speak, which queues the clips findClip
// resolves; update then starts the next one when the source falls idle. The switches and the
// volume are static, so they outlast the voice object, while the queue belongs to it. Clip names
// are built from ASCII letters and digits alone, so a key without any gives an empty name and
// stays silent.
std::string S_VoiceScript::clipName(std::string_view pKey) {
  std::string name;
  bool gap = false;
  for (const char raw : pKey) {
    const char c = (raw >= 'A' && raw <= 'Z') ? static_cast<char>(raw - 'A' + 'a') : raw;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      // The separator is written only once another letter or digit follows, so runs at either end
      // vanish: "Hello, World!" gives "hello_world".
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  // The cut can fall right after a separator, which the loop below then strips, leaving 47
  // characters.
  if (name.size() > kClipNameLength) name.resize(kClipNameLength);
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

std::string S_VoiceScript::getVoiceFolder(CEnumLanguage pEnumLanguage) {
  switch (pEnumLanguage) {
    case CEnumLanguage::English:
      return "sound/voice/en";
    case CEnumLanguage::ChineseTraditional:
      return "sound/voice/zh_TW";
    case CEnumLanguage::ChineseSimplified:
      return "sound/voice/zh_CN";
    case CEnumLanguage::Japanese:
      return "sound/voice/ja";
    default:
      return {};
  }
}

void S_VoiceScript::setIsSoundOn(bool pIsOn) {
  sIsSoundOn = pIsOn;
  if (!pIsOn) silence();
}

void S_VoiceScript::setIsVoiceOn(bool pIsOn) {
  sIsVoiceOn = pIsOn;
  if (!pIsOn) silence();
}

void S_VoiceScript::setVolume(float pVolume) { sVolume = std::clamp(pVolume, 0.0f, 1.0f); }

void S_VoiceScript::say(engine::World& pWorld, const std::string& pText, bool pAfterCurrent) {
  if (!getIsOn()) return;
  if (!mInstance) {
    engine::GameObject& voice = pWorld.createObject(kObjectName);
    voice.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    voice.addComponent<S_VoiceScript>();
  }
  // Looked up again because a new component registers itself in awake; with none registered the
  // text is dropped.
  if (S_VoiceScript* voice = getInstance()) voice->speak(pText, pAfterCurrent);
}

void S_VoiceScript::silence() {
  if (S_VoiceScript* voice = getInstance()) voice->stop();
}

void S_VoiceScript::awake() {
  mAudioSource = getComponent<engine::AudioSource>();
  // The first voice keeps the handle, so a second one does not take over.
  if (!mInstance) mInstance = this;
}

void S_VoiceScript::onDestroy() {
  // Only the registered voice clears the handle; destroying another leaves it in place.
  if (mInstance.get() == this) mInstance = nullptr;
}

std::shared_ptr<const engine::AudioClip> S_VoiceScript::findClip(const std::string& pKey) const {
  if (!isSpoken(pKey)) return nullptr;
  const S_LanguageScript* translator = S_LanguageScript::getInstance();
  if (!translator || !translator->getIsLoad()) return nullptr;
  const std::string folder = getVoiceFolder(translator->getEnumLanguage_Load());
  const std::string name = clipName(pKey);
  if (folder.empty() || name.empty()) return nullptr;
  return world().resources().findAudioClip(folder + "/" + name);
}

void S_VoiceScript::speak(const std::string& pText, bool pAfterCurrent) {
  // Runs before the switch check, so a direct call with the voice switched off still ends the old
  // speech.
  if (!pAfterCurrent) stop();
  if (!getIsOn()) return;
  // The whole text is tried before its lines, so a key that contains line breaks can have one clip
  // of its own.
  if (auto whole = findClip(pText)) {
    mWaiting.push_back(std::move(whole));
  } else {
    std::istringstream lines(pText);
    for (std::string line; std::getline(lines, line);) {
      if (auto clip = findClip(line)) mWaiting.push_back(std::move(clip));
    }
  }
  // An idle source starts at once; otherwise the clips wait for update.
  if (!mAudioSource || !mAudioSource->isPlaying()) playNext();
}

void S_VoiceScript::stop() {
  mWaiting.clear();
  if (mAudioSource) mAudioSource->stop();
}

bool S_VoiceScript::isSpeaking() const {
  return !mWaiting.empty() || (mAudioSource && mAudioSource->isPlaying());
}

void S_VoiceScript::playNext() {
  if (mWaiting.empty() || !mAudioSource) return;
  mAudioSource->setClip(mWaiting.front());
  mAudioSource->setVolume(sVolume);
  mWaiting.pop_front();
  mAudioSource->play();
}

void S_VoiceScript::update(float /*pDeltaTime*/) {
  if (mAudioSource && !mAudioSource->isPlaying()) playNext();
}

}  // namespace Assets::Scripts::UUtility
