// The conversions of CConvert: the general value conversion (one visitor per target kind),
// the typed wrappers with their defaults and error lines, and the date text forms.
#include "library/convert/CConvert.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "library/convert/CCulture.h"
#include "library/convert/CDateTimeText.h"
#include "library/convert/CNumberText.h"
#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

namespace {

// Converts between the kinds a CValue can hold, and between dates and their text or number forms.
// The typed wrappers go through convertOr, which falls back to a default and logs, while
// tryConvert returns nullopt and hands the reason to its caller; both rest on convertValue, which
// picks a branch at compile time from the source and target kinds. Text becomes a date in two
// steps: chooseDateParsePattern looks at its shape, then the parser applies the chosen pattern.
// Number and text conversions read the current culture at each call, whereas the numeric date
// forms use the invariant one.
constexpr std::size_t kMaxQuotedText = 64;

// Builds a default value of T just to ask for its kind name, so source and target are named from
// the same table in an error line.
template <class T>
std::string_view targetName() {
  return valueKindName(CValue(std::in_place_type<T>));
}

// The value as an error line shows it: texts quoted and cut short.
std::string describe(const CValue& pValue) {
  std::string s(valueKindName(pValue));
  if (const auto* text = std::get_if<std::string>(&pValue)) {
    s += " '";
    // The limit counts bytes: a text of 70 bytes shows its first 64 and then the dots.
    s.append(*text, 0, kMaxQuotedText);
    if (text->size() > kMaxQuotedText) s += "...";
    s += "'";
  } else if (!isNone(pValue)) {
    // toString runs through convertOr, whose failure path leads back to this function. Conversion
    // to text therefore has to succeed for every kind that reaches this line, or the two would
    // call each other without end.
    s += " " + CConvert::toString(pValue);
  }
  return s;
}

void setError(std::string* pError, const CValue& pValue, std::string_view pTarget) {
  if (pError) *pError = "cannot convert the " + describe(pValue) + " to " + std::string(pTarget);
}

// Rounds half to even and checks the integer target's range.
template <class I>
std::optional<I> integerFromDouble(double pValue) {
  if (!std::isfinite(pValue)) return std::nullopt;
  // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double r = std::nearbyint(pValue);
  constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
  // The upper bound is exclusive because the largest 64-bit integer has no exact double: it rounds
  // up to 2^63, and adding 1.0 leaves it there. For int8_t the bound is 128, so 127.4 gives 127
  // while 127.5 rounds to 128 and is refused.
  constexpr double kHighExclusive = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
  if (!(r >= kLow && r < kHighExclusive)) return std::nullopt;
  return static_cast<I>(r);
}

float floatFromDouble(double pValue) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Beyond the largest float by half a step or more rounds to infinity.
  constexpr double kRoundsToInfinity = kMax + 0x1p103;
  // Casting a finite double outside the float range is undefined in C++, so those values are
  // settled by hand. Infinities and NaN skip this block and pass through the cast.
  if (std::isfinite(pValue) && std::fabs(pValue) > kMax) {
    if (std::fabs(pValue) >= kRoundsToInfinity)
      return pValue < 0 ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    return pValue < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  return static_cast<float>(pValue);
}

// Folds only the ASCII letters of pA, so pB has to be given in lower case already.
bool equalsNoCase(std::string_view pA, std::string_view pB) {
  if (pA.size() != pB.size()) return false;
  for (std::size_t i = 0; i < pA.size(); ++i) {
    const char a = pA[i] >= 'A' && pA[i] <= 'Z' ? static_cast<char>(pA[i] + 32) : pA[i];
    if (a != pB[i]) return false;
  }
  return true;
}

// The common text "[-]digits" (up to 18 digits, nothing around), read without the general
// culture parse; any other text returns nullopt and takes the general path.
std::optional<std::int64_t> plainInteger(std::string_view pText) {
  const bool negative = !pText.empty() && pText[0] == '-';
  const std::string_view digits = pText.substr(negative ? 1 : 0);
  // 18 digits stay below 10^18, which fits an int64_t, so the loop needs no overflow check.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

template <class T>
std::optional<T> convertValue(const CValue& pValue) {
  const CCulture& culture = CCulture::current();
  return std::visit(
      [&](const auto& v) -> std::optional<T> {
        using V = std::decay_t<decltype(v)>;
        // The order of the branches matters. The same-kind test comes early so that a text asked
        // for as text is returned unchanged, and bool is tested ahead of the integers because
        // std::is_integral_v holds for it too.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, V>) {
          return v;
        } else if constexpr (std::is_same_v<T, std::string>) {
          // uint64_t has its own formatter, since the cast to int64_t used for the other integers
          // would turn values above 2^63 - 1 negative. A date shows its milliseconds only when
          // they are not zero.
          if constexpr (std::is_same_v<V, bool>)
            return std::string(v ? "True" : "False");
          else if constexpr (std::is_same_v<V, std::uint64_t>)
            return CNumberText::formatUnsigned(v);
          else if constexpr (std::is_integral_v<V>)
            return CNumberText::formatInteger(static_cast<std::int64_t>(v), culture);
          else if constexpr (std::is_same_v<V, float>)
            return CNumberText::formatFloat(v, culture);
          else if constexpr (std::is_same_v<V, double>)
            return CNumberText::formatDouble(v, culture);
          else if constexpr (std::is_same_v<V, CDateTime>)
            return v.millisecond() != 0 ? CConvert::toDateTimeMsString(v)
                                        : CConvert::toDateTimeString(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          if constexpr (std::is_arithmetic_v<V>) {
            // Nonzero means true, so 0.5 gives true, and so does NaN because it compares unequal
            // to 0.
            return v != 0;
          } else if constexpr (std::is_same_v<V, std::string>) {
            // Only the two words are accepted here, in either case and with trimming; "1" is a
            // failed conversion, unlike in stringToBool.
            const std::string_view s = CNumberText::trim(v);
            if (equalsNoCase(s, "true")) return true;
            if (equalsNoCase(s, "false")) return false;
            return std::nullopt;
          } else {
            return std::nullopt;
          }
        } else if constexpr (std::is_same_v<T, CDateTime>) {
          if constexpr (std::is_same_v<V, std::string>) {
            const std::string_view s = CNumberText::trim(v);
            return CDateTimeText::parseExact(s, CConvert::chooseDateParsePattern(s));
          } else {
            return std::nullopt;
          }
        } else if constexpr (std::is_floating_point_v<T>) {
          if constexpr (std::is_same_v<V, bool>)
            return T(v ? 1 : 0);
          else if constexpr (std::is_same_v<T, float> && std::is_same_v<V, double>)
            return floatFromDouble(v);
          else if constexpr (std::is_arithmetic_v<V>)
            return static_cast<T>(v);
          else if constexpr (std::is_same_v<V, std::string>) {
            if constexpr (std::is_same_v<T, float>)
              return CNumberText::parseFloat(v, culture);
            else
              return CNumberText::parseDouble(v, culture);
          } else {
            return std::nullopt;
          }
        } else {
          static_assert(std::is_integral_v<T>);
          if constexpr (std::is_same_v<V, bool>) {
            return T(v ? 1 : 0);
          } else if constexpr (std::is_integral_v<V>) {
            // std::in_range compares by mathematical value, so -1 does not slip into an unsigned
            // target and 300 is refused for uint8_t. It does not accept bool, which is why bool
            // has its own branch before this one.
            if (!std::in_range<T>(v)) return std::nullopt;
            return static_cast<T>(v);
          } else if constexpr (std::is_floating_point_v<V>) {
            return integerFromDouble<T>(static_cast<double>(v));
          } else if constexpr (std::is_same_v<V, std::string>) {
            // The plain path below yields an int64_t, which cannot hold the upper half of the
            // uint64_t range, so this target has its own parser.
            if constexpr (std::is_same_v<T, std::uint64_t>) {
              return CNumberText::parseUnsigned(v, culture);
            } else {
              if (const auto plain = plainInteger(v)) {
                // A plain number outside the target's range fails at once, without a second try by
                // the culture parser: "300" for uint8_t ends here.
                if (!std::in_range<T>(*plain)) return std::nullopt;
                return static_cast<T>(*plain);
              }
              const auto n = CNumberText::parseInteger(v, culture);
              if (!n || !std::in_range<T>(*n)) return std::nullopt;
              return static_cast<T>(*n);
            }
          } else {
            return std::nullopt;
          }
        }
      },
      pValue);
}

// The typed wrappers: missing gives the default silently, failure logs and gives it.
template <class T>
T convertOr(const CValue& pObject, T pDefaultValue, std::string_view pOperation) {
  // T comes from the type of the default argument, so each wrapper selects its target kind by the
  // default it passes.
  if (isNone(pObject)) return pDefaultValue;
  if (auto r = convertValue<T>(pObject)) return *std::move(r);
  std::string error;
  setError(&error, pObject, targetName<T>());
  CLog::e("[Error] CConvert." + std::string(pOperation) + ": " + error);
  return pDefaultValue;
}

}  // namespace

template <class T>
std::optional<T> CConvert::tryConvert(const CValue& pObject, std::string* pError) {
  if (isNone(pObject)) {
    // pError is written only on failure; after a success it still holds whatever the caller had in
    // it. Nothing is logged on this path.
    if (pError) *pError = "no value to convert to " + std::string(targetName<T>());
    return std::nullopt;
  }
  auto r = convertValue<T>(pObject);
  if (!r) setError(pError, pObject, targetName<T>());
  return r;
}

// The template body is visible only in this source file, so each target kind used elsewhere needs
// its own instantiation here, or the program does not link.
template std::optional<bool> CConvert::tryConvert<bool>(const CValue&, std::string*);
template std::optional<std::int8_t> CConvert::tryConvert<std::int8_t>(const CValue&, std::string*);
template std::optional<std::uint8_t> CConvert::tryConvert<std::uint8_t>(const CValue&,
                                                                        std::string*);
template std::optional<std::int16_t> CConvert::tryConvert<std::int16_t>(const CValue&,
                                                                        std::string*);
template std::optional<std::uint16_t> CConvert::tryConvert<std::uint16_t>(const CValue&,
                                                                          std::string*);
template std::optional<std::int32_t> CConvert::tryConvert<std::int32_t>(const CValue&,
                                                                        std::string*);
template std::optional<std::uint32_t> CConvert::tryConvert<std::uint32_t>(const CValue&,
                                                                          std::string*);
template std::optional<std::int64_t> CConvert::tryConvert<std::int64_t>(const CValue&,
                                                                        std::string*);
template std::optional<std::uint64_t> CConvert::tryConvert<std::uint64_t>(const CValue&,
                                                                          std::string*);
template std::optional<float> CConvert::tryConvert<float>(const CValue&, std::string*);
template std::optional<double> CConvert::tryConvert<double>(const CValue&, std::string*);
template std::optional<std::string> CConvert::tryConvert<std::string>(const CValue&, std::string*);
template std::optional<CDateTime> CConvert::tryConvert<CDateTime>(const CValue&, std::string*);

std::int32_t CConvert::toInt(const CValue& pObject, std::int32_t pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toInt");
}
std::int16_t CConvert::toShort(const CValue& pObject, std::int16_t pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toShort");
}
std::int8_t CConvert::toSByte(const CValue& pObject, std::int8_t pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toSByte");
}
std::uint8_t CConvert::toByte(const CValue& pObject, std::uint8_t pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toByte");
}
std::int64_t CConvert::toLong(const CValue& pObject, std::int64_t pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toLong");
}
float CConvert::toFloat(const CValue& pObject, float pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "toFloat");
}
double CConvert::toDouble(const CValue& pObject, float pDefaultValue) {
  // The default has to be widened before the call: passed as a float it would make float the
  // target, and 16777217.0 would come back as 16777216.
  return convertOr(pObject, static_cast<double>(pDefaultValue), "toDouble");
}
std::string CConvert::toString(const CValue& pObject, std::string_view pDefaultValue) {
  // The view is copied into a std::string so that the target kind becomes std::string.
  return convertOr(pObject, std::string(pDefaultValue), "toString");
}
bool CConvert::objectToBool(const CValue& pObject, bool pDefaultValue) {
  return convertOr(pObject, pDefaultValue, "objectToBool");
}

bool CConvert::stringToBool(std::optional<std::string_view> pString) {
  if (!pString) return false;
  const std::string_view s = *pString;
  // The text is not trimmed, so " 1" is false, as is any other number such as "2".
  return s == "True" || equalsNoCase(s, "true") || s == "1" || s == "00001";
}

std::int64_t CConvert::dateToLong(const CDateTime& pDate) {
  // The day part is widened before multiplying, since the product does not fit 32 bits. 2024-01-31
  // 13:05:09 gives 20240131 * 1000000 + 130000 + 500 + 9 = 20240131130509; milliseconds are
  // dropped.
  return static_cast<std::int64_t>(dateToInt(pDate)) * 1'000'000 + pDate.hour() * 10'000 +
         pDate.minute() * 100 + pDate.second();
}

std::int32_t CConvert::dateToInt(const CDateTime& pDate) {
  // 2024-01-31 gives 20240000 + 100 + 31 = 20240131.
  return pDate.year() * 10'000 + pDate.month() * 100 + pDate.day();
}

CDateTime CConvert::longToDate(std::int64_t pLongDate) {
  std::string digits = CNumberText::formatInteger(pLongDate, CCulture::invariant());
  // Zeros on the left up to 14 digits, after any sign (number format "00000000000000").
  const std::size_t sign = pLongDate < 0 ? 1 : 0;
  // Restores the zeros a number cannot keep: 9990101000000 has 13 digits and becomes
  // "09990101000000", the year 0999.
  if (digits.size() - sign < 14) digits.insert(sign, 14 - (digits.size() - sign), '0');
  if (auto d = CDateTimeText::parseExact(digits, "yyyyMMddHHmmss")) return *d;
  CLog::e("[Error] CConvert.longToDate: '" + digits + "' is not a date in the form yyyyMMddHHmmss");
  return CDateTime();
}

CDateTime CConvert::intToDate(std::int32_t pIntDate) {
  const std::string digits = CNumberText::formatInteger(pIntDate, CCulture::invariant());
  // A number that does not parse is logged and gives the default date, so the caller gets no other
  // sign of the failure.
  if (auto d = CDateTimeText::parseExact(digits, "yyyyMMdd")) return *d;
  CLog::e("[Error] CConvert.intToDate: '" + digits + "' is not a date in the form yyyyMMdd");
  return CDateTime();
}

namespace {

// "yyyy-MM-dd HH:mm:ss.fff" written directly; the shorter forms are its prefixes.
std::string fixedDateText(const CDateTime& pDate, std::size_t pLength) {
  // The buffer is filled completely whatever pLength is, so pLength may be at most 23. The callers
  // pass 10, 19 or 23, which end after the day, the second and the millisecond.
  char b[23];
  auto put = [&b](int pAt, int pValue, int pWidth) {
    // Writes digits from right to left, padding with zeros and dropping digits beyond the width:
    // put(5, 3, 2) sets b[6] to '3' and b[5] to '0'. The value must not be negative.
    for (int i = pAt + pWidth - 1; i >= pAt; --i, pValue /= 10)
      b[i] = static_cast<char>('0' + pValue % 10);
  };
  put(0, pDate.year(), 4);
  b[4] = '-';
  put(5, pDate.month(), 2);
  b[7] = '-';
  put(8, pDate.day(), 2);
  b[10] = ' ';
  put(11, pDate.hour(), 2);
  b[13] = ':';
  put(14, pDate.minute(), 2);
  b[16] = ':';
  put(17, pDate.second(), 2);
  b[19] = '.';
  put(20, pDate.millisecond(), 3);
  return std::string(b, pLength);
}

}  // namespace

std::string CConvert::toDateTimeMsString(const CDateTime& pDate) {
  return fixedDateText(pDate, 23);
}

std::string CConvert::toDateTimeString(const CDateTime& pDate) { return fixedDateText(pDate, 19); }

std::string CConvert::toDateOnlyString(const CDateTime& pDate) { return fixedDateText(pDate, 10); }

namespace {

// A hand check equal to searching the text for one of the date-shape regular expressions
// ("[0-9]{1,2}", literal characters, "." as any character but a line feed). A leading
// "[0-9]{1,}" is searched as one digit, which finds the same texts and keeps the check linear.
struct Step {
  enum Kind { Digit, Any, Literal } kind;
  char literal;
  // The step consumes between min and max characters; literal is compared only when the kind is
  // Literal.
  int min, max;
};

// Matches the steps from pPos by recursion, one level per step, so the depth is bounded by the
// length of the pattern and not by the text. Text left over after the last step is allowed.
bool matchAt(std::string_view pText, std::size_t pPos, const Step* pSteps, std::size_t pCount) {
  if (pCount == 0) return true;
  const Step& s = pSteps[0];
  auto accepts = [&](char c) {
    switch (s.kind) {
      case Step::Digit:
        return c >= '0' && c <= '9';
      case Step::Any:
        return c != '\n';
      case Step::Literal:
        return c == s.literal;
    }
    return false;
  };
  int n = 0;
  while (n < s.max && pPos + n < pText.size() && accepts(pText[pPos + n])) ++n;
  // Takes as many characters as possible, then gives them back one at a time. In "10:20:12345" two
  // digits for the seconds leave only "45" for the last three, so the match succeeds with "1", any
  // character "2" and "345".
  for (; n >= s.min; --n)
    if (matchAt(pText, pPos + n, pSteps + 1, pCount - 1)) return true;
  return false;
}

template <std::size_t N>
bool search(std::string_view pText, const Step (&pSteps)[N]) {
  for (std::size_t i = 0; i < pText.size(); ++i)
    if (matchAt(pText, i, pSteps, N)) return true;
  return false;
}

constexpr Step D{Step::Digit, 0, 1, 1};
constexpr Step D12{Step::Digit, 0, 1, 2};
constexpr Step D3{Step::Digit, 0, 3, 3};
// Stands for an unescaped dot, so "10:20:30,123" has the millisecond shape too.
constexpr Step Dot{Step::Any, 0, 1, 1};
constexpr Step lit(char c) { return {Step::Literal, c, 1, 1}; }

constexpr Step kDateTimeMs[] = {D,        lit('-'), D12,      lit('-'), D12, lit(' '), D12,
                                lit(':'), D12,      lit(':'), D12,      Dot, D3};
constexpr Step kDateTime[] = {D,   lit('-'), D12, lit('-'), D12, lit(' '),
                              D12, lit(':'), D12, lit(':'), D12};
constexpr Step kDate[] = {D, lit('-'), D12, lit('-'), D12};
constexpr Step kTimeMs[] = {D12, lit(':'), D12, lit(':'), D12, Dot, D3};
constexpr Step kTime[] = {D12, lit(':'), D12, lit(':'), D12};

}  // namespace

// The shapes are tried from the longest down because search accepts a match anywhere: "2024-01-31
// 10:20:30" also contains the date and the time shape. In "2024-1-5" the match starts at the "4",
// since one year digit is enough. The shape only selects a pattern; the parser still gets the
// whole text. The returned view points at a literal, so it outlives the argument.
std::string_view CConvert::chooseDateParsePattern(std::string_view pTrimmed) {
  if (search(pTrimmed, kDateTimeMs)) return "yyyy-MM-dd HH:mm:ss.fff";
  if (search(pTrimmed, kDateTime)) return "yyyy-MM-dd HH:mm:ss";
  if (search(pTrimmed, kDate)) return "yyyy-MM-dd";
  if (search(pTrimmed, kTimeMs)) return "HH:mm:ss.fff";
  if (search(pTrimmed, kTime)) return "HH:mm:ss";
  return "yyyy-MM-dd HH:mm:ss.fff";
}

CDateTime CConvert::stringToDate(std::optional<std::string_view> pStr) {
  if (!pStr || pStr->empty()) return CDateTime();
  const std::string_view s = CNumberText::trim(*pStr);
  // A text that does not parse gives the default date without a log line, unlike longToDate and
  // intToDate.
  return CDateTimeText::parseExact(s, chooseDateParsePattern(s)).value_or(CDateTime());
}

namespace {

// Appends the last two digits of the absolute value: 7 and -7 both give "07", and 105 gives "05".
void appendTwo(std::string& pOut, int pValue) {
  pValue = pValue < 0 ? -pValue : pValue;
  pOut.push_back(static_cast<char>('0' + pValue / 10 % 10));
  pOut.push_back(static_cast<char>('0' + pValue % 10));
}

}  // namespace

std::string CConvert::timeSpanToString(const CTimeSpan& pTimeSpan) {
  std::string out;
  // The sign is lost here: minutes of -1 and seconds of -5 print as "01:05", the same as the
  // positive span.
  appendTwo(out, pTimeSpan.minutes());
  out.push_back(':');
  appendTwo(out, pTimeSpan.seconds());
  return out;
}

std::string CConvert::timeSpanToMsString(const CTimeSpan& pTimeSpan) {
  std::string out = timeSpanToString(pTimeSpan);
  const int ms =
      pTimeSpan.milliseconds() < 0 ? -pTimeSpan.milliseconds() : pTimeSpan.milliseconds();
  out.push_back('.');
  // The hundreds digit is written alone and the rest by appendTwo, so 45 becomes ".045". This
  // needs a value below 1000, as a larger one would not give a digit here.
  out.push_back(static_cast<char>('0' + ms / 100));
  appendTwo(out, ms % 100);
  return out;
}

}  // namespace Assets::Scripts::CUtility
