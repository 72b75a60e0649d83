// An ordered map from column name to loose value, kept sorted by key, that the helper turns
// into statement text: text entries become bound "@key" parameters, all others are written
// into the SQL as their string value between single quotes.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/value/CValue.h"
#include "sqlite/helper/IContentValues.h"

namespace Assets::Scripts::SqliteUtility {

class CContentValues : public IContentValues {
 public:
  CContentValues() = default;

  // Adds the entry. A key that is already present is refused (false, logged) and keeps
  // the value it had.
  bool put(const std::string& key, const CUtility::CValue& value) override;
  // A text (std::string or C string; a null C string is stored as the empty text). A
  // template, so that a literal 0 still means the number, not a text.
  template <class T>
  requires std::same_as<std::decay_t<T>, std::string> || std::same_as < std::decay_t<T>,
  const char* > ||
      std::same_as<std::decay_t<T>, char*> bool put(const std::string& key, const T& value) {
    if constexpr (std::same_as<std::decay_t<T>, std::string>) {
      return put(key, CUtility::CValue(value));
    } else {
      const char* text = value;
      return put(key, CUtility::CValue(std::string(text != nullptr ? text : "")));
    }
  }
  bool put(const std::string& key, const std::optional<std::string>& value);

  int32_t getCount() const override;
  // Key and value at a position in key order; the empty key / absent value outside the map.
  const std::string& getKey(int32_t index) const override;
  const CUtility::CValue& getValue(int32_t index) const;
  // The value of the key, or none when the key is not in the map.
  const CUtility::CValue* getValue(const std::string& key) const;

  // Whether the entry is a text, i.e. is bound as a parameter rather than written inline.
  bool isText(int32_t index) const;

  // The text an entry is written as: "1"/"0" for a boolean, "yyyy-MM-dd HH:mm:ss" for a
  // date-time, the ordinary text form otherwise (the empty text outside the map).
  std::string getStringValue(int32_t index) const;
  std::string getStringValue(const std::string& key) const;

  static std::string subGetStringValue(const CUtility::CValue& pValue);

 private:
  std::vector<std::pair<std::string, CUtility::CValue>> mSortedList;
};

}  // namespace Assets::Scripts::SqliteUtility
