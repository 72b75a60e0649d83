// The six puzzle categories. The names are data: a value's name is the EngName of its
// catalogue row and part of its map picture path, and its number indexes the player's progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scripts::AView::Enum {

enum class EnumCategory : int32_t {
  None = 0,
  Africa = 1,
  America = 2,
  Asia = 3,
  Australia = 4,
  Cute = 5,
  Europe = 6,
};

// The named categories in value order, None excluded.
inline constexpr std::array<EnumCategory, 6> kAllCategories = {
    EnumCategory::Africa,    EnumCategory::America, EnumCategory::Asia,
    EnumCategory::Australia, EnumCategory::Cute,    EnumCategory::Europe};

// The value's name exactly as declared ("Cute"); a number no enumerator names gives its
// decimal text, the way an enumeration prints an unnamed value.
std::string toString(EnumCategory pCategory);

}  // namespace Assets::Scripts::AView::Enum
