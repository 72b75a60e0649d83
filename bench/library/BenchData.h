// Shared inputs of the library benchmarks: 1 MiB of word text and 1 MiB of random bytes,
// the same on every run.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline constexpr std::size_t kMiB = 1 << 20;

inline std::vector<std::uint8_t> benchText() {
  static const char* kWords[] = {"elephant", "giraffe", "swap", "piece", "level",       "Africa",
                                 "the",      "a",       "of",   "zebra", "puzzle",      "clear",
                                 "koala",    "map",     "42",   "lion",  "\xe7\x8c\xab"};
  std::mt19937 rng(2026);
  std::string s;
  while (s.size() < kMiB) {
    s += kWords[rng() % std::size(kWords)];
    s += rng() % 12 == 0 ? "\r\n" : " ";
  }
  s.resize(kMiB);
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

inline std::vector<std::uint8_t> benchBytes() {
  std::mt19937 rng(2027);
  std::vector<std::uint8_t> b(kMiB);
  for (auto& x : b) x = static_cast<std::uint8_t>(rng());
  return b;
}
