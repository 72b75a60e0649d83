// A point of two 32-bit floats, as the angle helpers give directions.
#pragma once

namespace Assets::Scripts::CUtility {

class CPoint {
 public:
  CPoint() = default;
  CPoint(float pX, float pY) : X(pX), Y(pY) {}

  float X = 0;
  float Y = 0;
};

}  // namespace Assets::Scripts::CUtility
