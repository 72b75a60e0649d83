// The four directions of a grid move, and none.
#pragma once

#include "library/record/CEnumNames.h"

namespace Assets::Scripts::CUtility {

enum class CEnumDirection : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

AS_ENUM_NAMES(CEnumDirection, None, Up, Down, Left, Right);

}  // namespace Assets::Scripts::CUtility
