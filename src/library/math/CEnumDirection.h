// The four directions of a grid move, and none.
#pragma once

namespace Assets::Scripts::CUtility {

enum class CEnumDirection : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace Assets::Scripts::CUtility
