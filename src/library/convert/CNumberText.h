// Numbers as text in a culture: strict parsing (white space around, a leading sign; digits
// only for integers; decimal separator, group separators and exponent for floating point)
// and the ordinary text form (shortest round-trip digits for floating point).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/convert/CCulture.h"

namespace Assets::Scripts::CUtility {

class CNumberText {
 public:
  // An integer text within the 64-bit signed range, else nullopt.
  static std::optional<std::int64_t> parseInteger(std::string_view pText, const CCulture& pCulture);
  // A non-negative integer text within the 64-bit unsigned range, else nullopt.
  static std::optional<std::uint64_t> parseUnsigned(std::string_view pText,
                                                    const CCulture& pCulture);
  // A floating-point text; nullopt when it does not parse or leaves the type's range.
  static std::optional<double> parseDouble(std::string_view pText, const CCulture& pCulture);
  static std::optional<float> parseFloat(std::string_view pText, const CCulture& pCulture);

  static std::string formatInteger(std::int64_t pValue, const CCulture& pCulture);
  static std::string formatUnsigned(std::uint64_t pValue);
  // Shortest digits that read back to the same value; exponent form "1E+15" for large
  // and "1E-05" for small magnitudes; "NaN", "Infinity", "-Infinity".
  static std::string formatDouble(double pValue, const CCulture& pCulture);
  static std::string formatFloat(float pValue, const CCulture& pCulture);
  // Exactly pDecimals digits after a "." (the number patterns "0.0", "0.00"), halves
  // rounded away from zero: formatFixed(1.25, 1) is "1.3".
  static std::string formatFixed(double pValue, int pDecimals);

  // The white space numbers and booleans may carry around them: tab, LF, VT, FF, CR, blank.
  static bool isSpace(char pC) { return pC == ' ' || (pC >= '\t' && pC <= '\r'); }
  static std::string_view trim(std::string_view pText);
};

}  // namespace Assets::Scripts::CUtility
