// CConvert::toInt of 1 million texts, against bare std::from_chars on the same texts.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "library/convert/CConvert.h"

using namespace Assets::Scripts::CUtility;

namespace {

constexpr int kCount = 1'000'000;

// Built once from a fixed seed, so both benchmarks convert the same texts.
const std::vector<CValue>& texts() {
  static const std::vector<CValue> v = [] {
    std::mt19937 rng(11);
    std::vector<CValue> r;
    r.reserve(kCount);
    // Shifting by 0 to 30 bits varies the length of the numbers, and the sign is kept: 2000000000
    // shifted by 20 gives "1907", and -2000000000 gives "-1908".
    for (int i = 0; i < kCount; ++i)
      r.emplace_back(std::to_string(static_cast<int>(rng()) >> (rng() % 31)));
    return r;
  }();
  return v;
}

}  // namespace

static void BM_FromChars1M(benchmark::State& state) {
  const auto& v = texts();
  for (auto _ : state) {
    // A million int values can add up to far more than 32 bits hold, hence the 64-bit sum.
    std::int64_t sum = 0;
    for (const CValue& c : v) {
      const std::string& s = std::get<std::string>(c);
      // from_chars leaves n untouched when it fails, so starting at 0 makes a failed text add
      // nothing.
      int n = 0;
      std::from_chars(s.data(), s.data() + s.size(), n);
      sum += n;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FromChars1M)->Unit(benchmark::kMillisecond);

static void BM_CConvertToInt1M(benchmark::State& state) {
  const auto& v = texts();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const CValue& c : v) sum += CConvert::toInt(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CConvertToInt1M)->Unit(benchmark::kMillisecond);
