// Dates as text by pattern: yyyy (four-digit year), MM, dd, HH (00-23), mm, ss (two digits
// each) and fff (three-digit milliseconds); every other pattern character stands for itself.
// Parsing is exact: every field with its full digit count, literals as written, nothing left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/value/CDateTime.h"

namespace Assets::Scripts::CUtility {

class CDateTimeText {
 public:
  static std::string format(const CDateTime& pDate, std::string_view pPattern);
  // Appends to pOut without allocating a new text (hot paths, log stamps).
  static void formatTo(std::string& pOut, const CDateTime& pDate, std::string_view pPattern);
  // A pattern without a date part takes today's date (CClock), or pToday's when given; one
  // without a time part gives midnight.
  static std::optional<CDateTime> parseExact(std::string_view pText, std::string_view pPattern,
                                             std::optional<CDateTime> pToday = std::nullopt);
};

}  // namespace Assets::Scripts::CUtility
