// gzip and gunzip of 1 MiB of text through CZipUtil, against calling zlib directly with
// the same settings (default level, gzip wrapper).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchData.h"
#include "library/codec/CZipUtil.h"

using namespace Assets::Scripts::CUtility;

namespace {

std::vector<std::uint8_t> zlibGzip(const std::vector<std::uint8_t>& pIn) {
  z_stream z{};
  // Window bits of 15 select the 32 KiB window, and adding 16 asks zlib for a gzip header and
  // trailer instead of its own. 8 is zlib's default memory level.
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // The bound is taken after deflateInit2 because it depends on the stream's settings. With that
  // much room, a single deflate call with Z_FINISH can write the whole stream.
  std::vector<std::uint8_t> out(deflateBound(&z, pIn.size()));
  z.next_in = const_cast<Bytef*>(pIn.data());
  z.avail_in = static_cast<uInt>(pIn.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// The output buffer never grows, so pSize must be at least the unpacked size. The benchmark passes
// the length of the original text.
std::vector<std::uint8_t> zlibGunzip(const std::vector<std::uint8_t>& pIn, std::size_t pSize) {
  z_stream z{};
  inflateInit2(&z, 15 + 16);
  std::vector<std::uint8_t> out(pSize);
  z.next_in = const_cast<Bytef*>(pIn.data());
  z.avail_in = static_cast<uInt>(pIn.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

}  // namespace

static void BM_GzipZlibDirect1MiB(benchmark::State& state) {
  const auto in = benchText();
  for (auto _ : state) benchmark::DoNotOptimize(zlibGzip(in));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_GzipZlibDirect1MiB);

static void BM_GzipCZipUtil1MiB(benchmark::State& state) {
  const auto in = benchText();
  for (auto _ : state) benchmark::DoNotOptimize(CZipUtil::compress(in));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_GzipCZipUtil1MiB);

static void BM_GunzipZlibDirect1MiB(benchmark::State& state) {
  const auto in = benchText();
  const auto zipped = zlibGzip(in);
  for (auto _ : state) benchmark::DoNotOptimize(zlibGunzip(zipped, in.size()));
  // The rate counts unpacked bytes, not zipped ones, so it can be set beside the gzip figures.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_GunzipZlibDirect1MiB);

static void BM_GunzipCZipUtil1MiB(benchmark::State& state) {
  const auto in = benchText();
  // Packed by zlibGzip here too, so both gunzip benchmarks unpack identical bytes.
  const auto zipped = zlibGzip(in);
  for (auto _ : state) benchmark::DoNotOptimize(CZipUtil::uncompress(zipped));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_GunzipCZipUtil1MiB);
