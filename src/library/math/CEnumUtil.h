// Enumeration helpers by member value and by member name, for enumerations that declare
// their names with AS_ENUM_NAMES. An unknown value or name gives T's zero value.
#pragma once

#include <string_view>

#include "library/record/CEnumNames.h"

namespace Assets::Scripts::CUtility {

template <CHasEnumNames T>
class CEnumUtil {
 public:
  static int toInt(T pTEnum) { return static_cast<int>(pTEnum); }
  // The member with that value, or T's zero value when no member has it.
  static T toEnum(int pEnumOrdinal) {
    return asEnumNames(T{}).nameOf(pEnumOrdinal) ? static_cast<T>(pEnumOrdinal) : T{};
  }
  // The member named exactly pEnumValueString (letter case included), or T's zero value.
  static T toEnum(std::string_view pEnumValueString) {
    const auto v = asEnumNames(T{}).valueOf(pEnumValueString);
    return v ? static_cast<T>(*v) : T{};
  }
  // The number of member names of T.
  static int getEnumCount() { return static_cast<int>(asEnumNames(T{}).count()); }
};

}  // namespace Assets::Scripts::CUtility
