// CMethodUtil::GetParentMethodInfo(2) once its line tables are read (the first call in a
// process reads them; see docs/performance.md for that figure), against position 1, which
// needs no stack walk.
#include <benchmark/benchmark.h>

#include <string>

#include "library/log/CMethodUtil.h"

using Assets::Scripts::CUtility::CMethodUtil;

namespace {

[[gnu::noinline]] std::string askForLevel(int pLevel) {
  return CMethodUtil::GetParentMethodInfo(pLevel);
}

}  // namespace

static void BM_CallerOneLevelUp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(askForLevel(1));
}
BENCHMARK(BM_CallerOneLevelUp);

static void BM_CallerTwoLevelsUp(benchmark::State& state) {
  askForLevel(2);  // reads the tables
  for (auto _ : state) benchmark::DoNotOptimize(askForLevel(2));
}
BENCHMARK(BM_CallerTwoLevelsUp)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
