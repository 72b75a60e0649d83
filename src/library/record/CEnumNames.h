// The member names of an enumeration, which the record tables need to store an enumeration
// field as its member's name. Declared once per enumeration, next to it, with AS_ENUM_NAMES.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/record/CTypeName.h"

namespace Assets::Scripts::CUtility {

class CEnumNames {
 public:
  // pNamesText is the members' names separated by commas (blanks around them are ignored),
  // pValues their values in the same order.
  CEnumNames(std::string_view pTypeName, std::string_view pNamesText, std::vector<int64_t> pValues);

  template <class E, size_t N>
  static CEnumNames make(std::string_view pNamesText, const std::array<E, N>& pMembers) {
    std::vector<int64_t> values;
    values.reserve(N);
    for (E member : pMembers) values.push_back(static_cast<int64_t>(member));
    return CEnumNames(CTypeName::simple<E>(), pNamesText, std::move(values));
  }

  const std::string& typeName() const { return mTypeName; }
  // How many member names the enumeration declares.
  std::size_t count() const { return mMembers.size(); }
  // The first member's name with this value, none for a value no member has.
  std::optional<std::string_view> nameOf(int64_t pValue) const;
  // The value of the member named exactly pName (case-sensitive), none for an unknown name.
  std::optional<int64_t> valueOf(std::string_view pName) const;
  // The member's name, or the decimal value for a value no member has.
  std::string toText(int64_t pValue) const;

 private:
  std::string mTypeName;
  std::vector<std::pair<std::string, int64_t>> mMembers;
};

// Whether E has a names table declared with AS_ENUM_NAMES (found next to E by argument lookup).
template <class E>
concept CHasEnumNames = std::is_enum_v<E> && requires(E e) {
  { asEnumNames(e) } -> std::same_as<const CEnumNames&>;
};

}  // namespace Assets::Scripts::CUtility

// Declares the member names of enumeration E, in E's own namespace:
//   AS_ENUM_NAMES(EnumPuzzleMode, None, m3x3, m3x4, m4x4, m4x5);
// The members are checked by the compiler (each must be a member of E).
#define AS_ENUM_NAMES(E, ...)                                            \
  inline const ::Assets::Scripts::CUtility::CEnumNames& asEnumNames(E) { \
    static const ::Assets::Scripts::CUtility::CEnumNames sNames =        \
        ::Assets::Scripts::CUtility::CEnumNames::make(#__VA_ARGS__, [] { \
          using enum E;                                                  \
          return std::to_array<E>({__VA_ARGS__});                        \
        }());                                                            \
    return sNames;                                                       \
  }                                                                      \
  static_assert(true)
