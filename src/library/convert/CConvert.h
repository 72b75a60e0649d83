// The one place where loose values become typed values. Every conversion has a default and
// never throws: a missing value gives the default silently, a failed conversion gives the
// default and one "[Error]" line on the standard error. Also the shared date and time-span
// text forms ("yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.fff", "mm:ss").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/value/CDateTime.h"
#include "library/value/CTimeSpan.h"
#include "library/value/CValue.h"

namespace Assets::Scripts::CUtility {

class CConvert {
 public:
  static std::int32_t toInt(const CValue& pObject, std::int32_t pDefaultValue = 0);
  static std::int16_t toShort(const CValue& pObject, std::int16_t pDefaultValue = 0);
  static std::int8_t toSByte(const CValue& pObject, std::int8_t pDefaultValue = 0);
  static std::uint8_t toByte(const CValue& pObject, std::uint8_t pDefaultValue = 0);
  static std::int64_t toLong(const CValue& pObject, std::int64_t pDefaultValue = 0);
  static float toFloat(const CValue& pObject, float pDefaultValue = 0);
  // The default is a 32-bit float, widened.
  static double toDouble(const CValue& pObject, float pDefaultValue = 0);
  static std::string toString(const CValue& pObject, std::string_view pDefaultValue = {});
  static bool objectToBool(const CValue& pObject, bool pDefaultValue = false);

  // The general value conversion behind the typed ones, for any kind a CValue can hold
  // (T = bool, the integer widths, float, double, std::string, CDateTime). nullopt for a
  // missing value or a failed conversion, with the reason in pError when given; logs nothing.
  template <class T>
  static std::optional<T> tryConvert(const CValue& pObject, std::string* pError = nullptr);

  static int boolToInt(bool pBool) { return pBool ? 1 : 0; }
  static bool intToBool(int pInt) { return pInt == 1; }
  // True for "True", any letter case of "true", "1" and "00001"; false for everything else
  // and for a missing text. Not trimmed.
  static bool stringToBool(std::optional<std::string_view> pString);

  static std::int64_t dateToLong(const CDateTime& pDate);  // digits yyyyMMddHHmmss
  static std::int32_t dateToInt(const CDateTime& pDate);   // digits yyyyMMdd
  // The zero date, with an error line, when the digits form no valid date.
  static CDateTime longToDate(std::int64_t pLongDate);
  static CDateTime intToDate(std::int32_t pIntDate);
  static std::string toDateTimeMsString(const CDateTime& pDate);  // yyyy-MM-dd HH:mm:ss.fff
  static std::string toDateTimeString(const CDateTime& pDate);    // yyyy-MM-dd HH:mm:ss
  static std::string toDateOnlyString(const CDateTime& pDate);    // yyyy-MM-dd
  // Trimmed text parsed exactly with the pattern its shape suggests; a time alone takes
  // today's date (CClock). The zero date on any failure, silently.
  static CDateTime stringToDate(std::optional<std::string_view> pStr);
  // The pattern stringToDate parses a trimmed text with (its first matching shape).
  static std::string_view chooseDateParsePattern(std::string_view pTrimmed);
  static std::string timeSpanToString(const CTimeSpan& pTimeSpan);    // mm:ss
  static std::string timeSpanToMsString(const CTimeSpan& pTimeSpan);  // mm:ss.fff
};

}  // namespace Assets::Scripts::CUtility
