// The sound effects the sound singleton can play by name.
#pragma once

#include <cstdint>

namespace Assets::Scripts::AView::Enum {

enum class EnumSound : int32_t {
  None = 0,
  Click = 1,
  Elephant = 2,
  // The puzzle scene's answers to a child's moves: two pieces swapped, a piece home, the
  // picture whole.
  Swap = 3,
  Chime = 4,
  Cheer = 5,
};

}  // namespace Assets::Scripts::AView::Enum
