// The one loose value of the system: none, a boolean, an integer of any width, a float, a
// double, a text or a date-time. CConvert turns it into typed values; the SQLite cursor,
// the preference records and the Mml serializers hand values around in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "library/value/CDateTime.h"

namespace Assets::Scripts::CUtility {

using CValue = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t,
                            std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                            float, double, std::string, CDateTime>;

inline bool isNone(const CValue& pValue) { return std::holds_alternative<std::monostate>(pValue); }

// The kind's name as error lines show it: "None", "Boolean", "Int32", "String", "DateTime" ...
std::string_view valueKindName(const CValue& pValue);

}  // namespace Assets::Scripts::CUtility
