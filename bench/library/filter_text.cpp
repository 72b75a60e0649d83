// Speed of the text filters: isHasDirtyWord and getReplaceFilterWord on a 10 KB text with
// the default lists (a clean text: every entry is searched), and the e-mail check on a
// plain address and on hostile texts that run into its time limits.
#include <benchmark/benchmark.h>

#include <string>

#include "library/filter/CFilterWords.h"
#include "library/filter/CRegularUtil.h"

namespace {

using namespace Assets::Scripts::CUtility;

std::string cleanText(size_t pBytes) {
  const std::string sentence = "The little elephant walks to the river with its mother. ";
  const std::string chinese = "小象和媽媽一起走到河邊喝水。";
  std::string text;
  while (text.size() < pBytes) text += (text.size() / 1000) % 2 == 0 ? sentence : chinese;
  return text.substr(0, pBytes - pBytes % 3);
}

void BM_IsHasDirtyWord_10KB(benchmark::State& pState) {
  const std::optional<std::string> text = cleanText(10 * 1024);
  CFilterWords& filter = CFilterWords::getInstance();
  for (auto _ : pState) benchmark::DoNotOptimize(filter.isHasDirtyWord(text));
  pState.SetBytesProcessed(pState.iterations() * static_cast<int64_t>(text->size()));
}

void BM_GetReplaceFilterWord_10KB(benchmark::State& pState) {
  const std::optional<std::string> text = cleanText(10 * 1024);
  CFilterWords& filter = CFilterWords::getInstance();
  for (auto _ : pState) benchmark::DoNotOptimize(filter.getReplaceFilterWord(text));
  pState.SetBytesProcessed(pState.iterations() * static_cast<int64_t>(text->size()));
}

void BM_IsValidEmail_Plain(benchmark::State& pState) {
  const std::optional<std::string> address = "david.jones@server1.proseware.com";
  for (auto _ : pState) benchmark::DoNotOptimize(CRegularUtil::IsValidEmail(address));
}

void BM_IsValidEmail_Hostile(benchmark::State& pState) {
  std::string nested = "\"";
  for (int i = 0; i < 20000; ++i) nested += "a\\\"";
  const std::optional<std::string> texts[] = {
      std::string(100000, 'a') + "@x.com",      // a very long local part
      nested + "@x.com",                        // nested quotes
      "x@" + std::string(100000, 'b') + "\n@",  // quadratic domain backtracking
      "a@" + std::string(50000, '@') + "\nz",   // quadratic domain search
  };
  const std::optional<std::string>& text = texts[pState.range(0)];
  for (auto _ : pState) benchmark::DoNotOptimize(CRegularUtil::IsValidEmail(text));
}

BENCHMARK(BM_IsHasDirtyWord_10KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetReplaceFilterWord_10KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IsValidEmail_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IsValidEmail_Hostile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
