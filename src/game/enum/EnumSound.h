// The sound effects the sound singleton can play by name.
#pragma once

#include <cstdint>

namespace Assets::Scripts::AView::Enum {

enum class EnumSound : int32_t {
  None = 0,
  Click = 1,
  Elephant = 2,
};

}  // namespace Assets::Scripts::AView::Enum
