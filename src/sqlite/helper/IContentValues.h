// The column-value map that insert, update and replace statements are built from, as an
// interface: count, add an entry, key at a position.
#pragma once

#include <cstdint>
#include <string>

#include "library/value/CValue.h"

namespace Assets::Scripts::SqliteUtility {

class IContentValues {
 public:
  virtual ~IContentValues() = default;

  virtual int32_t getCount() const = 0;
  virtual bool put(const std::string& key, const CUtility::CValue& value) = 0;
  virtual const std::string& getKey(int32_t index) const = 0;
};

}  // namespace Assets::Scripts::SqliteUtility
