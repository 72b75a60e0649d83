// How a field of each supported value type is read as a CValue and assigned from one
// (through CConvert, so that every loose value converts the same way everywhere).
// Unsupported types get kind Unsupported and no codec functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "library/convert/CConvert.h"
#include "library/record/CEnumNames.h"
#include "library/record/CFieldInfo.h"
#include "library/value/CDateTime.h"
#include "library/value/CValue.h"

namespace Assets::Scripts::CUtility {

template <class M>
struct CFieldCodec {
  static constexpr CFieldKind kind = CFieldKind::Unsupported;
};

namespace record_detail {

// A codec for a type that is itself a CValue alternative.
template <class M, CFieldKind Kind, M (*Convert)(const CValue&)>
struct DirectCodec {
  static constexpr CFieldKind kind = Kind;
  static CValue read(const M& pValue) { return CValue(std::in_place_type<M>, pValue); }
  static bool assign(M& pField, const CValue& pValue) {
    if (const M* exact = std::get_if<M>(&pValue)) {
      pField = *exact;
    } else {
      pField = Convert(pValue);
    }
    return true;
  }
};

bool toBool(const CValue& pValue);
int8_t toSByte(const CValue& pValue);
uint8_t toByte(const CValue& pValue);
int16_t toShort(const CValue& pValue);
uint16_t toUShort(const CValue& pValue);
int32_t toInt(const CValue& pValue);
uint32_t toUInt(const CValue& pValue);
int64_t toLong(const CValue& pValue);
uint64_t toULong(const CValue& pValue);
float toFloat(const CValue& pValue);
double toDouble(const CValue& pValue);
std::string toText(const CValue& pValue);
CDateTime toDate(const CValue& pValue);
// An enumeration member's value from its name, or from a number; none when neither.
std::optional<int64_t> toEnumValue(const CEnumNames& pNames, const CValue& pValue);

}  // namespace record_detail

template <>
struct CFieldCodec<bool>
    : record_detail::DirectCodec<bool, CFieldKind::Bool, &record_detail::toBool> {};
template <>
struct CFieldCodec<int8_t>
    : record_detail::DirectCodec<int8_t, CFieldKind::SByte, &record_detail::toSByte> {};
template <>
struct CFieldCodec<uint8_t>
    : record_detail::DirectCodec<uint8_t, CFieldKind::Byte, &record_detail::toByte> {};
template <>
struct CFieldCodec<int16_t>
    : record_detail::DirectCodec<int16_t, CFieldKind::Short, &record_detail::toShort> {};
template <>
struct CFieldCodec<uint16_t>
    : record_detail::DirectCodec<uint16_t, CFieldKind::UShort, &record_detail::toUShort> {};
template <>
struct CFieldCodec<int32_t>
    : record_detail::DirectCodec<int32_t, CFieldKind::Int, &record_detail::toInt> {};
template <>
struct CFieldCodec<uint32_t>
    : record_detail::DirectCodec<uint32_t, CFieldKind::UInt, &record_detail::toUInt> {};
template <>
struct CFieldCodec<int64_t>
    : record_detail::DirectCodec<int64_t, CFieldKind::Long, &record_detail::toLong> {};
template <>
struct CFieldCodec<uint64_t>
    : record_detail::DirectCodec<uint64_t, CFieldKind::ULong, &record_detail::toULong> {};
template <>
struct CFieldCodec<float>
    : record_detail::DirectCodec<float, CFieldKind::Float, &record_detail::toFloat> {};
template <>
struct CFieldCodec<double>
    : record_detail::DirectCodec<double, CFieldKind::Double, &record_detail::toDouble> {};
template <>
struct CFieldCodec<std::string>
    : record_detail::DirectCodec<std::string, CFieldKind::String, &record_detail::toText> {};
template <>
struct CFieldCodec<CDateTime>
    : record_detail::DirectCodec<CDateTime, CFieldKind::DateTime, &record_detail::toDate> {};

// A text that may be missing: read as nothing (monostate) when missing; assigning nothing
// makes it missing.
template <>
struct CFieldCodec<std::optional<std::string>> {
  static constexpr CFieldKind kind = CFieldKind::String;
  static CValue read(const std::optional<std::string>& pValue) {
    return pValue ? CValue(std::in_place_type<std::string>, *pValue) : CValue();
  }
  static bool assign(std::optional<std::string>& pField, const CValue& pValue) {
    if (std::holds_alternative<std::monostate>(pValue)) {
      pField.reset();
    } else {
      pField = record_detail::toText(pValue);
    }
    return true;
  }
};

template <class E>
requires CHasEnumNames<E>
struct CFieldCodec<E> {
  static constexpr CFieldKind kind = CFieldKind::Enum;
  static CValue read(const E& pValue) {
    return CValue(std::in_place_type<std::string>,
                  asEnumNames(E{}).toText(static_cast<int64_t>(pValue)));
  }
  static bool assign(E& pField, const CValue& pValue) {
    const std::optional<int64_t> value = record_detail::toEnumValue(asEnumNames(E{}), pValue);
    if (!value) return false;
    pField = static_cast<E>(*value);
    return true;
  }
};

}  // namespace Assets::Scripts::CUtility
