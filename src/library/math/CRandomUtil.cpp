// The shared generator behind CRandomUtil, under a lock (audio or loader threads may draw).
#include "library/math/CRandomUtil.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <string>

#include "library/log/CDebugMode.h"

namespace Assets::Scripts::CUtility {

namespace {

// Holds the one engine and the mutex that guards it. Integer, double and float draws all end in
// nextBelow, which locks, takes 64 random bits and reduces them to a bound; the public methods
// only shift or scale that result. Reseeding takes the same lock, so it never overlaps a draw.
struct Generator {
  std::mutex mutex;
  std::mt19937_64 engine{static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

Generator& generator() {
  static Generator g;
  return g;
}

void misuse(const std::string& pWhat) {
  CDebugMode::checkThrowDevelopNewError("[Error] CRandomUtil: " + pWhat);
}

}  // namespace

void CRandomUtil::setSeed(std::uint64_t pSeed) {
  Generator& g = generator();
  std::lock_guard lock(g.mutex);
  g.engine.seed(pSeed);
}

// The mutex is not recursive, so callers must not hold it here. The result is the high half of
// draw * pBound: a draw of 2^63 with bound 6 gives 3.
std::uint64_t CRandomUtil::nextBelow(std::uint64_t pBound) {
  Generator& g = generator();
  std::lock_guard lock(g.mutex);
  // Lemire's multiply-and-reject: unbiased, and almost never more than one draw.
  unsigned __int128 m = static_cast<unsigned __int128>(g.engine()) * pBound;
  auto low = static_cast<std::uint64_t>(m);
  if (low < pBound) {
    // This is 2^64 mod pBound, computed in unsigned wraparound. For bound 6 it is 4, so low halves
    // under 4 are redrawn and the remaining draws split evenly over six results.
    const std::uint64_t threshold = (0 - pBound) % pBound;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(g.engine()) * pBound;
      low = static_cast<std::uint64_t>(m);
    }
  }
  return static_cast<std::uint64_t>(m >> 64);
}

int CRandomUtil::next(int pMaxValue) {
  if (pMaxValue < 0) {
    misuse("pMaxValue " + std::to_string(pMaxValue) + " is negative");
    return 0;
  }
  if (pMaxValue == 0) return 0;
  return static_cast<int>(nextBelow(static_cast<std::uint64_t>(pMaxValue)));
}

int CRandomUtil::next(int pMinValue, int pMaxValue) {
  if (pMinValue > pMaxValue) {
    misuse("pMinValue " + std::to_string(pMinValue) + " is greater than pMaxValue " +
           std::to_string(pMaxValue));
    return pMinValue;
  }
  // Returns without drawing, so the seeded sequence does not advance; getInt_Include with equal
  // bounds does use up a draw.
  if (pMinValue == pMaxValue) return pMinValue;
  // Widened first, because INT_MAX - INT_MIN overflows an int.
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(pMaxValue) - pMinValue);
  return static_cast<int>(pMinValue + static_cast<std::int64_t>(nextBelow(range)));
}

int CRandomUtil::getInt_Include(int pMinValue, int pMaxValue_Include) {
  if (pMinValue > pMaxValue_Include) {
    misuse("pMinValue " + std::to_string(pMinValue) + " is greater than pMaxValue_Include " +
           std::to_string(pMaxValue_Include));
    return pMinValue;
  }
  // For 1 to 4 the range is 4 and the offsets are 0 to 3; the full int span gives 2^32, which
  // still fits.
  const auto range =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(pMaxValue_Include) - pMinValue) + 1;
  return static_cast<int>(pMinValue + static_cast<std::int64_t>(nextBelow(range)));
}

int CRandomUtil::next() { return static_cast<int>(nextBelow(2147483647u)); }

double CRandomUtil::nextDouble() {
  // A double holds 53-bit integers exactly, so the largest result is 1 - 2^-53.
  return static_cast<double>(nextBelow(std::uint64_t{1} << 53)) * 0x1p-53;
}

float CRandomUtil::getFloat(float pMinFloat, float pMaxFloat) {
  // Bounds given in reverse order are swapped here, not reported as misuse.
  const float low = std::fmin(pMinFloat, pMaxFloat);
  const float high = std::fmax(pMinFloat, pMaxFloat);
  const auto r = static_cast<float>(low + (static_cast<double>(high) - low) * nextDouble());
  // Rounding to float can reach high; step back inside the half-open range.
  return r >= high && high > low ? std::nextafter(high, low) : r;
}

}  // namespace Assets::Scripts::CUtility
