// Text forms of the puzzle categories.
#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView::Enum {

namespace {

// Category numbers index one table of names, so its entries must stay in value order, from None at
// 0 to MyPhotos at 7; displayName changes only the last.
constexpr std::array<std::string_view, 8> kNames = {"None",      "Africa", "America", "Asia",
                                                    "Australia", "Cute",   "Europe",  "MyPhotos"};

}  // namespace

std::string toString(EnumCategory pCategory) {
  const auto value = static_cast<int32_t>(pCategory);
  // Keeps unnamed numbers out of the table: 8 becomes "8".
  if (value >= 0 && value < static_cast<int32_t>(kNames.size())) {
    return std::string(kNames[static_cast<size_t>(value)]);
  }
  return std::to_string(value);
}

std::string displayName(EnumCategory pCategory) {
  return pCategory == EnumCategory::MyPhotos ? "My photos" : toString(pCategory);
}

}  // namespace Assets::Scripts::AView::Enum
