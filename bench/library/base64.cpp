// Base64 encode and decode of 1 MiB, against memcpy of the same buffer.
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchData.h"
#include "library/codec/CBase64Util.h"

using namespace Assets::Scripts::CUtility;

// Measures Base64 throughput on 1 MiB inputs, with a plain memory copy as the yardstick. Inputs
// are made before the timed loops and are the same on every run, and each benchmark reports bytes
// per second from the size of the raw input, so the figures can be set side by side.
static void BM_Memcpy1MiB(benchmark::State& state) {
  const auto in = benchBytes();
  std::vector<std::uint8_t> out(in.size());
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Memcpy1MiB);

static void BM_Base64Encode1MiB(benchmark::State& state) {
  const auto in = benchBytes();
  for (auto _ : state) benchmark::DoNotOptimize(CBase64Util::encode(in));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Base64Encode1MiB);

static void BM_Base64Decode1MiB(benchmark::State& state) {
  const auto in = benchBytes();
  // Encoded once outside the loop, so only decoding is timed.
  const std::string text = CBase64Util::encode(in);
  for (auto _ : state) benchmark::DoNotOptimize(CBase64Util::decode(text));
  // Counted in decoded bytes, so that the figure compares with encoding and memcpy.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Base64Decode1MiB);

static void BM_Base64KeyedWebSafeRoundTrip1MiB(benchmark::State& state) {
  const auto in = benchText();
  const std::string text(in.begin(), in.end());
  for (auto _ : state) {
    const auto enc = CBase64Util::encodeToBase64WS("device|key", text);
    // Both directions are given the same key.
    benchmark::DoNotOptimize(CBase64Util::decodeFromBase64WS("device|key", *enc));
  }
  // Counts the input once per pass although it is encoded and decoded, so this rate covers the two
  // steps together.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Base64KeyedWebSafeRoundTrip1MiB);
