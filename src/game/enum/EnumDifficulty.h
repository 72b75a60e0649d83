// How hard the puzzles are cut, as a grown-up chose in the corner: as the catalogue designed
// each one, every puzzle in the smallest grid, or every puzzle in the largest. Progress is the
// same whichever is chosen; only the cutting follows it (EnumPuzzleUtil::getPlayedMode).
#pragma once

#include <cstdint>

namespace Assets::Scripts::AView::Enum {

enum class EnumDifficulty : int32_t {
  AsDesigned = 0,
  Easier = 1,
  Harder = 2,
};

}  // namespace Assets::Scripts::AView::Enum
