// The grid modes a puzzle picture is cut into. A mode's name gives the column count first
// and the row count second (m3x4: 3 columns, 4 rows); EnumPuzzleUtil gives the counts.
#pragma once

#include <cstdint>

namespace Assets::Scripts::AView::Enum {

enum class EnumPuzzleMode : int32_t {
  None = 0,
  m3x3 = 1,
  m3x4 = 2,
  m4x4 = 3,
  m4x5 = 4,
};

}  // namespace Assets::Scripts::AView::Enum
