// Conversions of loose values to field types (see CFieldCodec.h). The widths CConvert has a
// typed conversion for use it; the unsigned widths convert the same way through
// CConvert::tryConvert and report a failure the way CConvert does.
#include "library/record/CFieldCodec.h"

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility::record_detail {

namespace {

template <class T>
T convertOrZero(const CValue& pValue, std::string_view pOperation) {
  if (isNone(pValue)) return T{};
  std::string error;
  if (std::optional<T> converted = CConvert::tryConvert<T>(pValue, &error)) return *converted;
  CLog::e("[Error] CConvert." + std::string(pOperation) + ": " + error);
  return T{};
}

}  // namespace

bool toBool(const CValue& pValue) { return CConvert::objectToBool(pValue); }
int8_t toSByte(const CValue& pValue) { return CConvert::toSByte(pValue); }
uint8_t toByte(const CValue& pValue) { return CConvert::toByte(pValue); }
int16_t toShort(const CValue& pValue) { return CConvert::toShort(pValue); }
uint16_t toUShort(const CValue& pValue) { return convertOrZero<uint16_t>(pValue, "toUShort"); }
int32_t toInt(const CValue& pValue) { return CConvert::toInt(pValue); }
uint32_t toUInt(const CValue& pValue) { return convertOrZero<uint32_t>(pValue, "toUInt"); }
int64_t toLong(const CValue& pValue) { return CConvert::toLong(pValue); }
uint64_t toULong(const CValue& pValue) { return convertOrZero<uint64_t>(pValue, "toULong"); }
float toFloat(const CValue& pValue) { return CConvert::toFloat(pValue); }
double toDouble(const CValue& pValue) { return CConvert::toDouble(pValue); }
std::string toText(const CValue& pValue) { return CConvert::toString(pValue); }

CDateTime toDate(const CValue& pValue) {
  if (const std::string* text = std::get_if<std::string>(&pValue)) {
    return CConvert::stringToDate(*text);
  }
  return convertOrZero<CDateTime>(pValue, "toDateTime");
}

std::optional<int64_t> toEnumValue(const CEnumNames& pNames, const CValue& pValue) {
  if (const std::string* text = std::get_if<std::string>(&pValue)) {
    if (std::optional<int64_t> value = pNames.valueOf(*text)) return value;
  }
  if (isNone(pValue)) return std::nullopt;
  // A number, or a text of digits (how a value without a member's name is written).
  std::optional<int64_t> number = CConvert::tryConvert<int64_t>(pValue);
  return number;
}

}  // namespace Assets::Scripts::CUtility::record_detail
