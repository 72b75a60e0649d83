// The scrambled variant of the preference records: every value is stored as text, the
// web-safe base64 of its UTF-8 bytes XORed with a key made of the device's identifier, "_"
// and the storage key. Values written on one installation read back as garbled text (and
// so as defaults) on another. The stored form is fixed: saved progress depends on it.
#pragma once

#include <optional>
#include <string>

#include "engine/store/PreferencesStore.h"

#include "toolkit/pref/UPreferencesSuper.h"

namespace Assets::Scripts::UUtility {

class UPreferencesEncrypt : public UPreferencesSuper {
 public:
  // The scrambling key of a storage key: device identifier + "_" + pKey, made anew on every
  // call and never stored.
  static std::string getPasswordKey(const std::string& pKey);
  // The plain text of a value stored under pKey on this device; none when it is not a text
  // or does not decode (written under another device identifier, or garbled).
  static std::optional<std::string> unscramble(const std::string& pKey,
                                               const engine::PreferencesStore::Value& pStored);

 protected:
  // The value's text form (decimal digits for numbers), scrambled, stored as text.
  void subSetValue(const std::string& pKey, const CUtility::CValue& pValue) override;
  // The stored text unscrambled, whatever pType asks for: always a text. A stored text that
  // is not web-safe base64 gives the empty text with a warning.
  CUtility::CValue subGetValue(const std::string& pKey, CUtility::CFieldKind pType) override;
  // "00001" for true, "00000" for false, scrambled like any text.
  void subSetBool(const std::string& pKey, bool pBoolValue) override;
  // CConvert::stringToBool of the unscrambled text.
  bool subGetBool(const std::string& pKey) override;
};

}  // namespace Assets::Scripts::UUtility
