// Design constants of the game: the portrait design screen, the size every puzzle picture is
// cut as, the version number shown on the menu and the thumbnail template's resource path.
#pragma once

#include "engine/ui/DesignLayout.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::AView::Const {

struct ConstV {
  static constexpr int32_t Width = engine::kDesignWidth;
  static constexpr int32_t Height = engine::kDesignHeight;
  static constexpr int32_t PuzzleImageWidth = 480;
  static constexpr int32_t PuzzleImageHeight = 640;
  static constexpr int32_t IntVersion = 150;
  static inline const std::string PrefabViewThumb = "PrefabObject/ViewThumb";
};

}  // namespace Assets::Scripts::AView::Const
