// The puzzle categories: the six built-in sets and the player's own photos. The names are data:
// a value's name is the EngName of its catalogue row and part of its map picture path, and its
// number indexes the player's progress.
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
  MyPhotos = 7,  // the player's own photos; ships empty, open from the first start
};

// The six sets the game ships with pictures, in value order.
inline constexpr std::array<EnumCategory, 6> kBuiltInCategories = {
    EnumCategory::Africa,    EnumCategory::America, EnumCategory::Asia,
    EnumCategory::Australia, EnumCategory::Cute,    EnumCategory::Europe};

// Every named category in value order, None excluded.
inline constexpr std::array<EnumCategory, 7> kAllCategories = {
    EnumCategory::Africa, EnumCategory::America, EnumCategory::Asia,    EnumCategory::Australia,
    EnumCategory::Cute,   EnumCategory::Europe,  EnumCategory::MyPhotos};

// The value's name exactly as declared ("Cute"); a number no enumerator names gives its
// decimal text, the way an enumeration prints an unnamed value.
std::string toString(EnumCategory pCategory);

// The set's name as players read it and as the language tables know it: "My photos" for the
// player's photos, the declared name for the others.
std::string displayName(EnumCategory pCategory);

}  // namespace Assets::Scripts::AView::Enum
