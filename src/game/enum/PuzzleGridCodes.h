// The grid codes the catalogue stores in tblPuzzle.Mode (33, 34, 44, 45: columns, then rows),
// the grid mode each names and the looks at the whole picture a level of that grid gives. The
// one table the catalogue's readers, the pack command and its level writer use.
#pragma once

#include <cstdint>

#include "game/enum/EnumPuzzleMode.h"

namespace Assets::Scripts::AView::Enum {

struct PuzzleGridCode {
  int32_t code;
  EnumPuzzleMode mode;
  int32_t hintTimes;
};

// From the smallest grid to the largest.
inline constexpr PuzzleGridCode kPuzzleGridCodes[] = {
    {33, EnumPuzzleMode::m3x3, 3},
    {34, EnumPuzzleMode::m3x4, 3},
    {44, EnumPuzzleMode::m4x4, 4},
    {45, EnumPuzzleMode::m4x5, 5},
};

// The entry of a stored code; null for a code that names no grid.
constexpr const PuzzleGridCode* findGridCode(int32_t pCode) {
  for (const PuzzleGridCode& g : kPuzzleGridCodes) {
    if (g.code == pCode) return &g;
  }
  return nullptr;
}

}  // namespace Assets::Scripts::AView::Enum
