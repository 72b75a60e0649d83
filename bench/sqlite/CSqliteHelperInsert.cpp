// Inserting 10,000 puzzle rows in one transaction: through the helper (a column-value map
// per row, statement text built and prepared per row, texts bound) against the bare sqlite3
// C API (one prepared statement, rebound per row). The ratio of the two is the helper's cost.
#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "sqlite/helper/CSqliteHelper.h"

namespace {

using Assets::Scripts::SqliteUtility::CContentValues;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;

constexpr int kRows = 10000;

// Both benchmarks build this same row with makeRow inside the timed loop, so its cost is in both
// figures.
struct Row {
  std::string name, description, image, thumb;
  int32_t px, py, hints, mode, level;
  int64_t category;
};

// Positions repeat every 12 rows over a grid of 3 columns and 4 lines, and each level spans six
// categories. For i = 7, px is 180, py is 420, mode is 34, level is 2 and category is 2.
Row makeRow(int i) {
  const std::string n = std::to_string(i);
  return Row{"Animal " + n, "The animal number " + n + " in the book.", "Animal" + n + ".jpg",
             "Animal" + n + "_s.jpg", 20 + i % 3 * 160, 100 + i / 3 % 4 * 160, 3, 33 + i % 2,
             i / 6 + 1, i % 6 + 1};
}

void BM_Insert10000_Helper(benchmark::State& state) {
  const auto folder = bench_db::makeTempFolder();
  const auto path = folder / "insert.db";
  for (auto _ : state) {
    // Rebuilding the file is left out of the timing. makeCatalogue deletes the old file first, so
    // each iteration inserts into a table without rows from the one before.
    state.PauseTiming();
    bench_db::makeCatalogue(path, false);
    state.ResumeTiming();
    ErrorInfo error;
    CSqliteHelper helper("URI=file:" + path.string(), false, "", error);
    // Without an open transaction, SQLite would commit each insert on its own, and the disk work
    // of 10,000 commits would hide the cost being measured.
    helper.executeNonQuery("BEGIN", error);
    for (int i = 0; i < kRows; ++i) {
      const Row row = makeRow(i);
      CContentValues values;
      values.put("EngName", row.name);
      values.put("EngDescription", row.description);
      values.put("ImagePath", row.image);
      values.put("ThumbPath", row.thumb);
      values.put("ThumbPx", row.px);
      values.put("ThumbPy", row.py);
      values.put("HintTimes", row.hints);
      values.put("Mode", row.mode);
      values.put("CategoryID", row.category);
      values.put("LevelNo", row.level);
      benchmark::DoNotOptimize(helper.insert("tblPuzzle", values, true, error));
    }
    helper.executeNonQuery("COMMIT", error);
    if (error) {
      state.SkipWithError(error->c_str());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  bench_db::fs::remove_all(folder);
}
BENCHMARK(BM_Insert10000_Helper)->Unit(benchmark::kMillisecond);

void BM_Insert10000_BareC(benchmark::State& state) {
  const auto folder = bench_db::makeTempFolder();
  const auto path = folder / "insert.db";
  for (auto _ : state) {
    state.PauseTiming();
    bench_db::makeCatalogue(path, false);
    state.ResumeTiming();
    sqlite3* db = nullptr;
    // Without the create flag, a missing file is an error and not a new empty database;
    // makeCatalogue has already made it.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    bench_db::exec(db, "BEGIN");
    sqlite3_stmt* stmt = nullptr;
    // Prepared once per iteration, outside the row loop. The parameters are numbered from 1 in the
    // order of the column list, so the bind calls below must follow that order.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath,"
                       " ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &stmt, nullptr);
    for (int i = 0; i < kRows; ++i) {
      const Row row = makeRow(i);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text, and -1 lets it find the
      // length from the terminating zero.
      sqlite3_bind_text(stmt, 1, row.name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(stmt, 2, row.description.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(stmt, 3, row.image.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(stmt, 4, row.thumb.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(stmt, 5, row.px);
      sqlite3_bind_int(stmt, 6, row.py);
      sqlite3_bind_int(stmt, 7, row.hints);
      sqlite3_bind_int(stmt, 8, row.mode);
      sqlite3_bind_int64(stmt, 9, row.category);
      sqlite3_bind_int(stmt, 10, row.level);
      if (sqlite3_step(stmt) != SQLITE_DONE) {
        state.SkipWithError(sqlite3_errmsg(db));
      }
      benchmark::DoNotOptimize(sqlite3_last_insert_rowid(db));
      // A statement that has been stepped must be reset before it can be bound again. The reset
      // keeps the old bindings, and the next row overwrites all ten.
      sqlite3_reset(stmt);
    }
    // The statement has to go before the connection: sqlite3_close refuses to close while a
    // prepared statement is still open.
    sqlite3_finalize(stmt);
    bench_db::exec(db, "COMMIT");
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  bench_db::fs::remove_all(folder);
}
BENCHMARK(BM_Insert10000_BareC)->Unit(benchmark::kMillisecond);

}  // namespace
