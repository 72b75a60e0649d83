// Reads an Mml2 text (key<:>value<;> records) into a map from key to value, with typed
// getters that convert through CConvert. Malformed records never stop the load.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "library/value/CDateTime.h"

namespace Assets::Scripts::CUtility {

class CMml2HashReader {
 public:
  CMml2HashReader() = default;
  explicit CMml2HashReader(std::string_view pMml2_String) { loadFromString(pMml2_String); }
  virtual ~CMml2HashReader() = default;

  // Empties the map and reads the text: line breaks are removed, records split at "<;>",
  // key and value at "<:>"; the last record of a key wins, a record with two "<:>" is
  // skipped with the line "splits.length > 2" on the standard error.
  void loadFromString(std::string_view pMml2_String);

  virtual bool containsKey(std::string_view pKey) const;
  // The value, or none when the key is absent.
  virtual std::optional<std::string> getValue(std::string_view pKey) const;
  // 0 silently for an absent key; 0 and a CConvert error line for a value that does not
  // convert.
  virtual int32_t getInt(std::string_view pKey) const;
  virtual int16_t getShort(std::string_view pKey) const;
  virtual int8_t getSByte(std::string_view pKey) const;
  virtual uint8_t getByte(std::string_view pKey) const;
  virtual int64_t getLong(std::string_view pKey) const;
  // CConvert::stringToBool of the value ("True" in any case, "1", "00001"); false if absent.
  virtual bool getBool(std::string_view pKey) const;
  virtual float getFloat(std::string_view pKey) const;
  virtual std::optional<std::string> getString(std::string_view pKey) const;
  virtual double getDouble(std::string_view pKey) const;
  // CConvert::stringToDate of the value; the zero date when absent or not a date.
  virtual CDateTime getDate(std::string_view pKey) const;

  // Keys are looked up without copying them.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view pKey) const { return std::hash<std::string_view>{}(pKey); }
  };
  using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

  const Map& map() const { return mHashMap; }
  // The value of pKey without a copy, null when the key is absent.
  const std::string* find(std::string_view pKey) const;

 private:
  Map mHashMap;
};

}  // namespace Assets::Scripts::CUtility
