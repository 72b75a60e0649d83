// A 32-bit value kept disguised in memory: only value + mBlurFactor is stored, so a memory
// scanner looking for the plain number does not find it. Arithmetic wraps on overflow.
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::CUtility {

class CBlurInt {
 public:
  CBlurInt() { setToZero(); }
  explicit CBlurInt(int pOriginNumber) { subSetOriginNumber(pOriginNumber); }

  void setToZero() { subSetOriginNumber(0); }
  int getOriginNumber() const {
    return wrap(static_cast<std::uint32_t>(mBlurNumber) - mBlurFactor);
  }
  void plusInt(int pPlus) {
    subSetOriginNumber(
        wrap(static_cast<std::uint32_t>(getOriginNumber()) + static_cast<std::uint32_t>(pPlus)));
  }
  std::string ToString() const;

 private:
  static constexpr std::uint32_t mBlurFactor = 0x5A3C9E17u;

  void subSetOriginNumber(int pOriginNumber) {
    mBlurNumber = wrap(static_cast<std::uint32_t>(pOriginNumber) + mBlurFactor);
  }
  static int wrap(std::uint32_t pBits) { return static_cast<int>(pBits); }

  int mBlurNumber = 0;
};

}  // namespace Assets::Scripts::CUtility
