// Base for records that keep free key-value texts in the engine's preferences store rather
// than fields; the keys are the caller's.
#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::UUtility {

class UPreferencesKeyValue {
 public:
  UPreferencesKeyValue() = default;
  virtual ~UPreferencesKeyValue() = default;
  UPreferencesKeyValue(const UPreferencesKeyValue&) = default;
  UPreferencesKeyValue& operator=(const UPreferencesKeyValue&) = default;

  virtual void setDefaultValueAndSave() = 0;

  // Sets the text under pKey; flushes when pIsSaveRightNow is true.
  void saveKeyValueToPreferences(const std::string& pKey, const std::string& pValue,
                                 bool pIsSaveRightNow);
  // Flushes what was set.
  void saveToPreferences();
  // The text under pKey; the empty text when the key is missing.
  std::string getValueByKey(std::string_view pKey) const;
};

}  // namespace Assets::Scripts::UUtility
