// Date-time text: parsing 1 million texts with CConvert::stringToDate and formatting
// 1 million dates with toDateTimeMsString.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "library/convert/CConvert.h"

using namespace Assets::Scripts::CUtility;

namespace {

constexpr int kCount = 1'000'000;

// The list is built on the first call and then shared by both benchmarks. The fixed seed gives the
// same dates on each run, so timings can be compared.
const std::vector<CDateTime>& dates() {
  static const std::vector<CDateTime> v = [] {
    std::mt19937_64 rng(5);
    std::vector<CDateTime> r;
    r.reserve(kCount);
    // The remainder keeps each tick count between 0 and MaxTicks - 1, which matters because the
    // result of fromTicks is dereferenced without a check.
    for (int i = 0; i < kCount; ++i)
      r.push_back(*CDateTime::fromTicks(static_cast<std::int64_t>(rng() % CDateTime::MaxTicks)));
    return r;
  }();
  return v;
}

}  // namespace

static void BM_DateTimeFormat1M(benchmark::State& state) {
  const auto& v = dates();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const CDateTime& d : v) total += CConvert::toDateTimeMsString(d).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DateTimeFormat1M)->Unit(benchmark::kMillisecond);

static void BM_DateTimeParse1M(benchmark::State& state) {
  std::vector<std::string> texts;
  texts.reserve(kCount);
  // Formatting happens before the timed loop, so that loop measures parsing alone, on texts in
  // exactly the form toDateTimeMsString writes.
  for (const CDateTime& d : dates()) texts.push_back(CConvert::toDateTimeMsString(d));
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const std::string& t : texts) sum += CConvert::stringToDate(t).ticks();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DateTimeParse1M)->Unit(benchmark::kMillisecond);
