// The one pseudo-random generator of the process (64-bit Mersenne Twister), created on
// first use and seeded from the clock, or from setSeed() (the program's --seed) for a
// repeatable run. Ranges are drawn without bias by our own reduction, so a seed gives the
// same sequence on every platform. Misuse (a negative bound, min above max) is reported
// through CDebugMode and answered with the lower bound.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Assets::Scripts::CUtility {

class CRandomUtil {
 public:
  static void setSeed(std::uint64_t pSeed);

  // 0 .. pMaxValue - 1 (0 when pMaxValue is 0).
  static int next(int pMaxValue);
  static int getInt(int pMaxValue) { return next(pMaxValue); }
  // pMinValue .. pMaxValue - 1 (pMinValue when the two are equal).
  static int next(int pMinValue, int pMaxValue);
  static int getInt(int pMinValue, int pMaxValue) { return next(pMinValue, pMaxValue); }
  // pMinValue .. pMaxValue_Include, both included.
  static int getInt_Include(int pMinValue, int pMaxValue_Include);
  // 0 .. 2^31 - 2.
  static int next();
  static int getInt() { return next(); }
  // low + (high - low) * u for u uniform in [0, 1); never high itself unless low == high.
  static float getFloat(float pMinFloat, float pMaxFloat);
  // Uniform in [0, 1) with 53 random bits.
  static double nextDouble();

  // Fisher-Yates from the back; a missing list is left alone.
  template <class T>
  static void shuffle(std::vector<T>* pList) {
    if (pList) shuffle(std::span<T>(*pList));
  }
  template <class T>
  static void shuffle(std::vector<T>* pList, int pShuffleTimes) {
    for (int i = 0; i < pShuffleTimes; ++i) shuffle(pList);
  }
  // Arrays shorter than 2 are left alone (nothing is drawn).
  template <class T>
  static void shuffle(std::span<T> pArray) {
    std::size_t n = pArray.size();
    while (n > 1) {
      const auto k = static_cast<std::size_t>(nextBelow(n));
      --n;
      std::swap(pArray[k], pArray[n]);
    }
  }

 private:
  // Uniform in [0, pBound), pBound > 0.
  static std::uint64_t nextBelow(std::uint64_t pBound);
};

}  // namespace Assets::Scripts::CUtility
