// The two unlock chains of the world map: clearing a category's last level opens the next
// one (Cute to America to Australia, Africa to Asia to Europe).
#pragma once

#include <optional>

#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView::Pref {

// The category that clearing pCategory's last level opens; none for the chain ends and any
// other value.
inline std::optional<Enum::EnumCategory> unlockedByClearing(Enum::EnumCategory pCategory) {
  using Enum::EnumCategory;
  switch (pCategory) {
    case EnumCategory::Africa:
      return EnumCategory::Asia;
    case EnumCategory::America:
      return EnumCategory::Australia;
    case EnumCategory::Asia:
      return EnumCategory::Europe;
    case EnumCategory::Cute:
      return EnumCategory::America;
    default:
      return std::nullopt;
  }
}

}  // namespace Assets::Scripts::AView::Pref
