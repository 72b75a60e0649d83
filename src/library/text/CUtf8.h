// UTF-8 checks for bytes that come from outside: validation, and the text form in which
// every ill-formed sequence becomes one U+FFFD (the "maximal subpart" rule), so that
// turning bytes into text never fails.
#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CUtf8 {
 public:
  static bool isValid(std::string_view pBytes);
  static std::string sanitize(std::string_view pBytes);
  // The length of the well-formed sequence at pBytes[pPos], or 0 when it is ill-formed; in
  // that case pBad is the count of bytes that one U+FFFD replaces.
  static std::size_t sequenceLength(std::string_view pBytes, std::size_t pPos, std::size_t& pBad);
};

}  // namespace Assets::Scripts::CUtility
