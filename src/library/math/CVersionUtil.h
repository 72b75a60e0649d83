// Version names from the integer form: 123 gives "v1.2.3".
#pragma once

#include <string>

namespace Assets::Scripts::CUtility {

class CVersionUtil {
 public:
  // "v" + the digits with "." inserted at text positions 2 and then 4 (1234 gives
  // "v1.2.34", 12 gives "v1.2."); when a position lies beyond the text, "v" + the digits.
  static std::string toVersionNameWithV(int pIntVersion);
};

}  // namespace Assets::Scripts::CUtility
