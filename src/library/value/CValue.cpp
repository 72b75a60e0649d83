// Names of the kinds a CValue can hold, for error lines.
#include "library/value/CValue.h"

namespace Assets::Scripts::CUtility {

std::string_view valueKindName(const CValue& pValue) {
  static constexpr std::string_view kNames[] = {"None",   "Boolean", "SByte",  "Byte",    "Int16",
                                                "UInt16", "Int32",   "UInt32", "Int64",   "UInt64",
                                                "Single", "Double",  "String", "DateTime"};
  static_assert(std::size(kNames) == std::variant_size_v<CValue>);
  return kNames[pValue.index()];
}

}  // namespace Assets::Scripts::CUtility
