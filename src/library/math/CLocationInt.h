// A grid location of two 32-bit integers, equal to another by value; its hash is X XOR Y.
#pragma once

#include <cstddef>
#include <functional>

namespace Assets::Scripts::CUtility {

class CLocationInt {
 public:
  CLocationInt(int pX, int pY) : X(pX), Y(pY) {}

  bool operator==(const CLocationInt& pOther) const { return X == pOther.X && Y == pOther.Y; }
  int GetHashCode() const { return X ^ Y; }

  int X;
  int Y;
};

}  // namespace Assets::Scripts::CUtility

template <>
struct std::hash<Assets::Scripts::CUtility::CLocationInt> {
  std::size_t operator()(const Assets::Scripts::CUtility::CLocationInt& p) const noexcept {
    return std::hash<int>()(p.GetHashCode());
  }
};
