// Text forms of the puzzle categories.
#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView::Enum {

namespace {

constexpr std::array<std::string_view, 7> kNames = {"None",      "Africa", "America", "Asia",
                                                    "Australia", "Cute",   "Europe"};

}  // namespace

std::string toString(EnumCategory pCategory) {
  const auto value = static_cast<int32_t>(pCategory);
  if (value >= 0 && value < static_cast<int32_t>(kNames.size())) {
    return std::string(kNames[static_cast<size_t>(value)]);
  }
  return std::to_string(value);
}

}  // namespace Assets::Scripts::AView::Enum
