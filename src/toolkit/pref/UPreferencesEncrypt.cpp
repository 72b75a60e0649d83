// UPreferencesEncrypt: the keyed web-safe base64 of CBase64Util over the base's text calls.
#include "toolkit/pref/UPreferencesEncrypt.h"

#include "engine/world/World.h"
#include "library/codec/CBase64Util.h"
#include "library/convert/CConvert.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

using CUtility::CBase64Util;
using CUtility::CConvert;
using CUtility::CFieldKind;
using CUtility::CValue;

// Scrambles preference texts on their way into the base class's store calls and unscrambles them
// on the way out. Both directions derive the key again from the device identifier and the storage
// key, so a text moved to another key no longer yields its value. Without a current world the
// device part is empty.
std::string UPreferencesEncrypt::getPasswordKey(const std::string& pKey) {
  engine::World* world = engine::World::current();
  const std::string device = world != nullptr ? world->platform().deviceUniqueIdentifier() : "";
  return device + "_" + pKey;
}

std::optional<std::string> UPreferencesEncrypt::unscramble(
    const std::string& pKey, const engine::PreferencesStore::Value& pStored) {
  const auto* stored = std::get_if<std::string>(&pStored);
  // A number or an empty text cannot be a scrambled value, so decoding is not tried.
  if (stored == nullptr || stored->empty()) return std::nullopt;
  std::optional<std::string> plain = CBase64Util::decodeFromBase64WS(getPasswordKey(pKey), *stored);
  if (!plain || plain->empty()) return std::nullopt;
  return plain;
}

void UPreferencesEncrypt::subSetValue(const std::string& pKey, const CValue& pValue) {
  const std::string raw = CConvert::toString(pValue);
  const std::optional<std::string> scrambled =
      CBase64Util::encodeToBase64WS(getPasswordKey(pKey), raw);
  // If encoding fails, an empty text is stored under the key.
  UPreferencesSuper::subSetValue(pKey, CValue(scrambled.value_or(std::string())));
}

CValue UPreferencesEncrypt::subGetValue(const std::string& pKey, CFieldKind) {
  const std::string stored =
      CConvert::toString(UPreferencesSuper::subGetValue(pKey, CFieldKind::String));
  std::string plain =
      CBase64Util::decodeFromBase64WS(getPasswordKey(pKey), stored).value_or(std::string());
  // A missing key gives an empty stored text and passes silently; the warning is for text that is
  // present but yields nothing.
  if (plain.empty() && !stored.empty()) {
    ULog::w("[Warnning] preferences: " + pKey +
            " holds text that does not decode; the field gets its default");
  }
  return CValue(std::move(plain));
}

void UPreferencesEncrypt::subSetBool(const std::string& pKey, bool pBoolValue) {
  subSetValue(pKey, CValue(std::string(pBoolValue ? "00001" : "00000")));
}

bool UPreferencesEncrypt::subGetBool(const std::string& pKey) {
  // Reads through this class's subGetValue(), so the text is already unscrambled when it is
  // converted.
  return CConvert::stringToBool(CConvert::toString(subGetValue(pKey, CFieldKind::String)));
}

}  // namespace Assets::Scripts::UUtility
