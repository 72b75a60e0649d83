// The shared error-text slot of the catalogue's statements: the error text of the last
// statement run through it, or none after one that succeeded.
#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::SqliteUtility {

struct TempString {
  static inline std::optional<std::string> SqlErrorInfo;
};

}  // namespace Assets::Scripts::SqliteUtility
