// A point of two 32-bit integers, equal to another by value; its hash is X XOR Y.
#pragma once

#include <cstddef>
#include <functional>

namespace Assets::Scripts::CUtility {

class CPointInt {
 public:
  CPointInt() = default;
  CPointInt(int pX, int pY) : X(pX), Y(pY) {}

  bool operator==(const CPointInt& pOther) const { return X == pOther.X && Y == pOther.Y; }
  int GetHashCode() const { return X ^ Y; }

  int X = 0;
  int Y = 0;
};

}  // namespace Assets::Scripts::CUtility

template <>
struct std::hash<Assets::Scripts::CUtility::CPointInt> {
  std::size_t operator()(const Assets::Scripts::CUtility::CPointInt& p) const noexcept {
    return std::hash<int>()(p.GetHashCode());
  }
};
