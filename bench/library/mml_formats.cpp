// Throughput of the Mml formats: an Mml2 table of 10,000 key-value records written and read,
// 10,000 records serialized and parsed one by one, as an Mml3 list, and an Mml4 tree of 1,000
// records; each against a plain std::string::find loop over the same text (the baseline).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "library/log/CLog.h"
#include "library/mml/CMml2HashReader.h"
#include "library/mml/CMml2HashWriter.h"
#include "library/mml/CMml2Util.h"
#include "library/mml/CMml3Util.h"
#include "library/mml/CMml4Util.h"

namespace benchrec {

using namespace Assets::Scripts::CUtility;

// A catalogue-like row: eleven fields of the common kinds.
struct Row {
  int64_t _id = 0;
  std::optional<std::string> EngName;
  std::optional<std::string> EngDescription;
  std::optional<std::string> ImagePath;
  std::optional<std::string> ThumbPath;
  int32_t ThumbPx = 0;
  int32_t ThumbPy = 0;
  int32_t HintTimes = 0;
  int32_t Mode = 0;
  int64_t CategoryID = 0;
  int32_t LevelNo = 0;
  AS_RECORD(Row, "benchrec.Row", AS_FIELD(_id), AS_FIELD(EngName), AS_FIELD(EngDescription),
            AS_FIELD(ImagePath), AS_FIELD(ThumbPath), AS_FIELD(ThumbPx), AS_FIELD(ThumbPy),
            AS_FIELD(HintTimes), AS_FIELD(Mode), AS_FIELD(CategoryID), AS_FIELD(LevelNo));
};

// The root of the Mml4 tree: two plain fields and a list of Row children. makeCatalogue fills it
// and sets mCount to the number of rows it puts in the list.
struct Catalogue {
  std::string mName = "Africa";
  int32_t mCount = 0;
  // Null until makeCatalogue assigns a list.
  std::shared_ptr<CRecordList<Row>> mRows;
  AS_RECORD(Catalogue, "benchrec.Catalogue", AS_FIELD(mName), AS_FIELD(mCount), AS_FIELD(mRows));
};

// Each field is either constant or computed from pIndex alone, so the reading, writing and
// find-loop benchmarks work on the same rows in each run.
std::shared_ptr<Row> makeRow(int pIndex) {
  auto row = std::make_shared<Row>();
  row->_id = pIndex;
  row->EngName = "Animal " + std::to_string(pIndex);
  row->EngDescription =
      "A friendly animal that lives in the savanna, number " + std::to_string(pIndex) + ".";
  row->ImagePath = "Animal" + std::to_string(pIndex) + ".jpg";
  row->ThumbPath = "Animal" + std::to_string(pIndex) + "_s.jpg";
  // The remainders keep the position inside 480 by 800: index 1000 gives ThumbPx 40 and ThumbPy
  // 200.
  row->ThumbPx = pIndex % 480;
  row->ThumbPy = pIndex % 800;
  row->HintTimes = 3;
  row->Mode = 34;
  row->CategoryID = 1;
  row->LevelNo = pIndex;
  return row;
}

// Rows get the indexes 0 to pCount - 1 in order; a count of zero gives an empty list, not null.
std::shared_ptr<CRecordList<Row>> makeRows(int pCount) {
  auto rows = std::make_shared<CRecordList<Row>>();
  for (int i = 0; i < pCount; ++i) rows->add(makeRow(i));
  return rows;
}

// The Mml2 text of each of pCount rows.
std::vector<std::string> rowTexts(int pCount) {
  const auto rows = makeRows(pCount);
  std::vector<std::string> texts;
  for (const auto& row : *rows) texts.push_back(*CMml2Util::toMml2(*row, false));
  return texts;
}

// Every call starts a new writer and uses distinct keys, Key0 upwards, so no entry replaces
// another. BM_Mml2Table_Write calls this inside its timed loop, so its figure includes building
// the key and value strings as well as the writer's own work.
std::string makeTable(int pCount) {
  CMml2HashWriter writer;
  for (int i = 0; i < pCount; ++i) {
    writer.addKeyValue("Key" + std::to_string(i), "Value of the entry number " + std::to_string(i));
  }
  return writer.getMml2String();
}

// The baseline: every key and value of the text found with std::string::find, as views.
size_t findLoop(const std::string& pText) {
  size_t pairs = 0;
  size_t start = 0;
  // Each turn takes one key and one value and then steps past the closing mark. For "Key0<:>A<;>",
  // colon is 4 and end is 8, so the key is substr(0, 4), the value is substr(7, 1), and start
  // becomes 11, which ends the loop. The 3s are the length of each mark.
  while (start < pText.size()) {
    const size_t colon = pText.find("<:>", start);
    if (colon == std::string::npos) break;
    // The search starts at colon, so the mark found closes this pair. A last pair with no closing
    // mark is left out of the count.
    const size_t end = pText.find("<;>", colon);
    if (end == std::string::npos) break;
    benchmark::DoNotOptimize(std::string_view(pText).substr(start, colon - start));
    benchmark::DoNotOptimize(std::string_view(pText).substr(colon + 3, end - colon - 3));
    ++pairs;
    start = end + 3;
  }
  return pairs;
}

constexpr int kRecords = 10'000;
// The Mml4 benchmarks also divide by this count when they report items, so their rates per record
// can be compared with the others despite the smaller input.
constexpr int kTreeRecords = 1'000;

void BM_Mml2Table_Write(benchmark::State& pState) {
  for (auto _ : pState) benchmark::DoNotOptimize(makeTable(kRecords));
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml2Table_Read(benchmark::State& pState) {
  const std::string text = makeTable(kRecords);
  for (auto _ : pState) {
    // A new reader is made in each iteration, so its construction from the text is part of the
    // measured time.
    CMml2HashReader reader(text);
    benchmark::DoNotOptimize(reader.map().size());
  }
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml2Table_FindLoop(benchmark::State& pState) {
  const std::string text = makeTable(kRecords);
  for (auto _ : pState) benchmark::DoNotOptimize(findLoop(text));
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml2Util_Serialize(benchmark::State& pState) {
  // The rows are made once, outside the timed loop, which leaves only the toMml2 calls to be
  // measured.
  const auto rows = makeRows(kRecords);
  for (auto _ : pState) {
    for (const auto& row : *rows) benchmark::DoNotOptimize(CMml2Util::toMml2(*row, false));
  }
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml2Util_Parse(benchmark::State& pState) {
  const std::vector<std::string> texts = rowTexts(kRecords);
  for (auto _ : pState) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(CMml2Util::getObjectFromMml2(text));
    }
  }
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml2Util_FindLoop(benchmark::State& pState) {
  const std::vector<std::string> texts = rowTexts(kRecords);
  for (auto _ : pState) {
    // Runs over the same texts as BM_Mml2Util_Parse, and an item is again one record, not one
    // key-value pair, so the two rates compare directly.
    for (const std::string& text : texts) benchmark::DoNotOptimize(findLoop(text));
  }
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml3_Serialize(benchmark::State& pState) {
  const auto rows = makeRows(kRecords);
  // One call writes the whole list, while BM_Mml2Util_Serialize makes one call per row; both
  // report kRecords items per iteration.
  for (auto _ : pState) benchmark::DoNotOptimize(CMml3Util::toMml3(*rows, false));
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml3_Parse(benchmark::State& pState) {
  // The temporary list from makeRows lives until the end of this statement, long enough for toMml3
  // to read it. The text is an own copy, so the timed loop does not depend on the rows.
  const std::string text = *CMml3Util::toMml3(*makeRows(kRecords), false);
  for (auto _ : pState) benchmark::DoNotOptimize(CMml3Util::getColFromMml3(text));
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

void BM_Mml3_FindLoop(benchmark::State& pState) {
  const std::string text = *CMml3Util::toMml3(*makeRows(kRecords), false);
  for (auto _ : pState) benchmark::DoNotOptimize(findLoop(text));
  pState.SetItemsProcessed(pState.iterations() * kRecords);
}

Catalogue makeCatalogue() {
  Catalogue catalogue;
  catalogue.mCount = kTreeRecords;
  catalogue.mRows = makeRows(kTreeRecords);
  return catalogue;
}

void BM_Mml4_Serialize(benchmark::State& pState) {
  const Catalogue catalogue = makeCatalogue();
  CLogCapture quiet;  // the root's child field is reported once per write
  for (auto _ : pState) benchmark::DoNotOptimize(CMml4Util::toMml4(catalogue, false));
  pState.SetItemsProcessed(pState.iterations() * kTreeRecords);
}

void BM_Mml4_Parse(benchmark::State& pState) {
  // Must come before the next line, since it is that toMml4 call, not the parsing, that reports
  // the root's child field.
  CLogCapture quiet;
  const std::string text = *CMml4Util::toMml4(makeCatalogue(), false);
  for (auto _ : pState) benchmark::DoNotOptimize(CMml4Util::getObjectFromMml4(text));
  pState.SetItemsProcessed(pState.iterations() * kTreeRecords);
}

void BM_Mml4_FindLoop(benchmark::State& pState) {
  // Again placed ahead of the set-up write. It stays in force during the loop, where findLoop does
  // no logging.
  CLogCapture quiet;
  const std::string text = *CMml4Util::toMml4(makeCatalogue(), false);
  for (auto _ : pState) benchmark::DoNotOptimize(findLoop(text));
  pState.SetItemsProcessed(pState.iterations() * kTreeRecords);
}

// Milliseconds suit these figures because one iteration covers a whole batch of records, not a
// single one.
BENCHMARK(BM_Mml2Table_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml2Table_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml2Table_FindLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml2Util_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml2Util_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml2Util_FindLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml3_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml3_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml3_FindLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml4_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml4_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mml4_FindLoop)->Unit(benchmark::kMillisecond);

}  // namespace benchrec
