// Culture-aware number parsing and formatting on top of std::from_chars / std::to_chars.
#include "library/convert/CNumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Assets::Scripts::CUtility {

namespace {

// Converts numbers to and from text in a culture, with std::from_chars and std::to_chars doing the
// numeric work on plain digits. Integer parsing goes through parseMagnitude, so signed and
// unsigned share one digit reader and differ only in their range checks. Floating-point parsing
// first rewrites the text with normaliseFloat; formatting takes the shortest digits in scientific
// form and lets layoutFloating arrange them. takeSign serves both kinds of parsing. An empty
// prefix never matches in startsWith, since the loop in normaliseFloat would otherwise match an
// empty separator forever without consuming text.
bool startsWith(std::string_view pText, std::string_view pPrefix) {
  return !pPrefix.empty() && pText.substr(0, pPrefix.size()) == pPrefix;
}

// Removes a leading sign; returns true for a negative one.
bool takeSign(std::string_view& pText, const CCulture& pCulture) {
  if (startsWith(pText, pCulture.NegativeSign)) {
    pText.remove_prefix(pCulture.NegativeSign.size());
    return true;
  }
  // The plain signs are accepted in every culture, also where NegativeSign is a different
  // character.
  if (!pText.empty() && (pText[0] == '-' || pText[0] == '+')) {
    const bool negative = pText[0] == '-';
    pText.remove_prefix(1);
    return negative;
  }
  return false;
}

// Folds only the ASCII letters; other bytes must be identical.
bool equalsNoCase(std::string_view pA, std::string_view pB) {
  if (pA.size() != pB.size()) return false;
  for (std::size_t i = 0; i < pA.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(pA[i]) != lower(pB[i])) return false;
  }
  return true;
}

bool isDigit(char pC) { return pC >= '0' && pC <= '9'; }

// Rewrites a culture float text as "[-]digits[.digits][e[-]digits]" for from_chars.
// Returns false when the text is not a number of that shape.
bool normaliseFloat(std::string_view pText, const CCulture& pCulture, std::string& pOut,
                    bool& pNegative) {
  std::string_view s = CNumberText::trim(pText);
  pNegative = takeSign(s, pCulture);
  pOut.clear();
  if (pNegative) pOut.push_back('-');
  std::size_t mantissaDigits = 0;
  bool inFraction = false;
  // The decimal separator is tested first and matches once. Group separators are dropped after the
  // first digit without checking the group size, so "1,234.5" and "12,34.5" both become "1234.5";
  // after the decimal separator they end the mantissa, and the text is refused.
  while (!s.empty()) {
    const char c = s[0];
    if (isDigit(c)) {
      pOut.push_back(c);
      ++mantissaDigits;
      s.remove_prefix(1);
    } else if (!inFraction && startsWith(s, pCulture.DecimalSeparator)) {
      pOut.push_back('.');
      inFraction = true;
      s.remove_prefix(pCulture.DecimalSeparator.size());
    } else if (!inFraction && mantissaDigits > 0 && startsWith(s, pCulture.GroupSeparator)) {
      s.remove_prefix(pCulture.GroupSeparator.size());
    } else {
      break;
    }
  }
  // Digits may stand on either side of the separator: ".5" and "5." pass, "." alone does not.
  if (mantissaDigits == 0) return false;
  if (!s.empty() && (s[0] == 'e' || s[0] == 'E')) {
    s.remove_prefix(1);
    pOut.push_back('e');
    // A plus sign is consumed but not copied: "1E+05" becomes "1e05".
    if (takeSign(s, pCulture)) pOut.push_back('-');
    std::size_t expDigits = 0;
    while (!s.empty() && isDigit(s[0])) {
      pOut.push_back(s[0]);
      s.remove_prefix(1);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  return s.empty();
}

template <class F>
std::optional<F> parseFloating(std::string_view pText, const CCulture& pCulture) {
  std::string normal;
  bool negative = false;
  if (!normaliseFloat(pText, pCulture, normal, negative)) {
    // Named values, in any letter case.
    std::string_view s = CNumberText::trim(pText);
    // The sign is taken again because normaliseFloat consumed it only in its own view of the text.
    const bool neg = takeSign(s, pCulture);
    if (equalsNoCase(s, "Infinity") || s == "\u221E")
      return neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (equalsNoCase(s, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    return std::nullopt;
  }
  F value{};
  const char* first = normal.data();
  const char* last = first + normal.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is out of the type's range.
    const auto e = normal.find('e');
    // from_chars reports both directions with the same error, so the sign of the exponent decides:
    // "1e-400" reads as 0 and "1e400" gives nullopt.
    if (e != std::string::npos && normal.compare(e, 2, "e-") == 0) return negative ? -F(0) : F(0);
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

// Lays out shortest round-trip digits (from to_chars' scientific form) the way numbers are
// ordinarily shown: positional inside [1e-4, 1e{pPrecision}), exponent form outside.
std::string layoutFloating(std::string_view pScientific, int pPrecision, const CCulture& pCulture) {
  std::string_view s = pScientific;
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  // For 1234.5 the input is "1.2345e+03", which leaves the digits "12345" and the exponent 3. The
  // exponent is the power of ten of the first digit.
  const auto ePos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, ePos))
    if (isDigit(c)) digits.push_back(c);
  int exponent = 0;
  if (ePos != std::string_view::npos) {
    std::string_view e = s.substr(ePos + 1);
    // from_chars does not accept a leading plus sign, and exponent would stay 0.
    if (!e.empty() && e[0] == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exponent);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out += pCulture.NegativeSign;
  if (digits == "0") return out + "0";
  // With a precision of 15, 1e14 is still written out in full and 1e15 becomes "1E+15"; at the
  // small end 0.0001 stays positional and 0.00001 becomes "1E-05".
  if (exponent >= pPrecision || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += pCulture.DecimalSeparator;
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? pCulture.NegativeSign : std::string("+");
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  if (exponent < 0) {
    out += '0';
    out += pCulture.DecimalSeparator;
    // 0.0012 has the digits "12" and the exponent -3, so two zeros go between the separator and
    // the digits.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(exponent) + 1;
  // 1200 has the digits "12" and four integer places, so two zeros are appended; 1234.5 has five
  // digits, so the separator goes after the fourth.
  if (digits.size() <= intDigits) {
    out += digits;
    out.append(intDigits - digits.size(), '0');
  } else {
    out.append(digits, 0, intDigits);
    out += pCulture.DecimalSeparator;
    out.append(digits, intDigits, std::string::npos);
  }
  return out;
}

template <class F>
std::string formatFloating(F pValue, int pPrecision, const CCulture& pCulture) {
  // NaN and the infinities must be handled before layoutFloating, which keeps only digit
  // characters and would find none.
  if (std::isnan(pValue)) return "NaN";
  if (std::isinf(pValue)) return pValue < 0 ? pCulture.NegativeSign + "Infinity" : "Infinity";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, pValue, std::chars_format::scientific);
  return layoutFloating(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), pPrecision,
                        pCulture);
}

}  // namespace

std::string_view CNumberText::trim(std::string_view pText) {
  while (!pText.empty() && isSpace(pText.front())) pText.remove_prefix(1);
  while (!pText.empty() && isSpace(pText.back())) pText.remove_suffix(1);
  return pText;
}

namespace {

struct Magnitude {
  bool negative;
  std::uint64_t value;
};

// A signed digit text as sign and magnitude; nullopt beyond 64 unsigned bits.
std::optional<Magnitude> parseMagnitude(std::string_view pText, const CCulture& pCulture) {
  std::string_view s = CNumberText::trim(pText);
  const bool negative = takeSign(s, pCulture);
  // A digit must follow the one optional sign, so blank text, "+" and "--5" are refused.
  if (s.empty() || !isDigit(s[0])) return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  // from_chars stops at the first non-digit, so the end check is what refuses "12a" and "1,234".
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return Magnitude{negative, magnitude};
}

}  // namespace

std::optional<std::int64_t> CNumberText::parseInteger(std::string_view pText,
                                                      const CCulture& pCulture) {
  const auto m = parseMagnitude(pText, pCulture);
  if (!m) return std::nullopt;
  constexpr auto kMaxPositive =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!m->negative) {
    if (m->value > kMaxPositive) return std::nullopt;
    return static_cast<std::int64_t>(m->value);
  }
  // The negative side reaches one further than the positive. The magnitude 9223372036854775808
  // does not fit in int64_t before negation, so the minimum is returned directly.
  if (m->value > kMaxPositive + 1) return std::nullopt;
  if (m->value == kMaxPositive + 1) return std::numeric_limits<std::int64_t>::min();
  return -static_cast<std::int64_t>(m->value);
}

std::optional<std::uint64_t> CNumberText::parseUnsigned(std::string_view pText,
                                                        const CCulture& pCulture) {
  const auto m = parseMagnitude(pText, pCulture);
  // "-0" is accepted as 0, "-1" is refused.
  if (!m || (m->negative && m->value != 0)) return std::nullopt;
  return m->value;
}

std::optional<double> CNumberText::parseDouble(std::string_view pText, const CCulture& pCulture) {
  return parseFloating<double>(pText, pCulture);
}

std::optional<float> CNumberText::parseFloat(std::string_view pText, const CCulture& pCulture) {
  return parseFloating<float>(pText, pCulture);
}

std::string CNumberText::formatInteger(std::int64_t pValue, const CCulture& pCulture) {
  char buf[24];
  if (pValue >= 0) {
    const auto r = std::to_chars(buf, buf + sizeof buf, pValue);
    return std::string(buf, r.ptr);
  }
  // The magnitude as unsigned, so that the smallest value has no overflow.
  const auto magnitude = static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(pValue);
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  return pCulture.NegativeSign + std::string(buf, r.ptr);
}

std::string CNumberText::formatUnsigned(std::uint64_t pValue) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, pValue);
  return std::string(buf, r.ptr);
}

std::string CNumberText::formatDouble(double pValue, const CCulture& pCulture) {
  // The 15 only chooses between positional and exponent form; no digits are cut, so 0.1 + 0.2
  // shows as 0.30000000000000004.
  return formatFloating(pValue, 15, pCulture);
}

std::string CNumberText::formatFixed(double pValue, int pDecimals) {
  const double scale = std::pow(10.0, pDecimals);
  // Rounding happens before to_chars, which on its own would turn the exact half 1.25 into "1.2"
  // at one decimal. Here 12.5 rounds to 13 and gives 1.3.
  const double rounded = std::round(pValue * scale) / scale;
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed,
                               pDecimals);
  return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::to_string(rounded);
}

std::string CNumberText::formatFloat(float pValue, const CCulture& pCulture) {
  // The exponent form starts at 1e7 for floats: 1234567 is written in full, 16777216 as
  // "1.6777216E+07".
  return formatFloating(pValue, 7, pCulture);
}

}  // namespace Assets::Scripts::CUtility
