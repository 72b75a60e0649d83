// The catalogue work of entering the category screen: open the database, read the category
// row by name and its puzzles in level order into records. Through the helper and the
// data-access objects against the same two queries on the bare sqlite3 C API; with the
// connection opened per call, and with it kept open as the game keeps it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../sqlite/BenchDatabase.h"
#include "game/db/TblCategoryDAL.h"
#include "game/db/TblPuzzleDAL.h"

namespace {

using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryDAL;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryData;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleDAL;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleData;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;

// Compares reading one category and its puzzles through the data-access objects with the same
// reads on the bare C API, giving a row count either way. Each pair of benchmarks works on a
// temporary catalogue that lasts for one benchmark call: the first pair opens and closes the
// connection inside the timed loop, the second opens it once beforehand. The gap between the pairs
// is thus the cost of connecting, and the gap within a pair that of the helper layers.
struct Catalogue {
  Catalogue() : folder(bench_db::makeTempFolder()), path(folder / "dbPuzzle.db") {
    bench_db::makeCatalogue(path, true);
  }
  ~Catalogue() { bench_db::fs::remove_all(folder); }
  // Must stay declared before path, which is built from it; members initialise in declaration
  // order.
  bench_db::fs::path folder;
  bench_db::fs::path path;
};

// Needs a category named Cute in the catalogue, because the _id of that row selects the puzzles.
size_t readWithHelper(CSqliteHelper& pHelper) {
  TblCategoryDAL categories(pHelper);
  TblPuzzleDAL puzzles(pHelper);
  const auto cute = categories.get_by_EngName("Cute");
  return puzzles.search_by_CategoryID(cute->_id)->size();
}

// Turns an SQL NULL into an empty string. The text is copied because SQLite's pointer dies at the
// next step or finalize.
std::string text(sqlite3_stmt* pStmt, int pColumn) {
  const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, pColumn));
  return value != nullptr ? value : "";
}

// Fields are taken by position from SELECT *, so the indexes here must follow the column order of
// both tables.
size_t readBare(sqlite3* pDb) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(pDb, "SELECT * FROM tblCategory WHERE EngName=?", -1, &stmt, nullptr);
  // Parameters count from 1, while result columns count from 0. SQLITE_STATIC skips the copy,
  // which suits a literal that outlives the statement.
  sqlite3_bind_text(stmt, 1, "Cute", -1, SQLITE_STATIC);
  auto category = std::make_shared<TblCategoryData>();
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    category->_id = sqlite3_column_int64(stmt, 0);
    category->FolderPath = text(stmt, 1);
    category->ImagePath = text(stmt, 2);
    category->ThumbPath = text(stmt, 3);
    category->ThumbPx = sqlite3_column_int(stmt, 4);
    category->ThumbPy = sqlite3_column_int(stmt, 5);
    category->EngName = text(stmt, 6);
    category->EngDescription = text(stmt, 7);
    category->IsLock = sqlite3_column_int(stmt, 8) != 0;
    category->ClearLevelNo = sqlite3_column_int(stmt, 9);
  }
  // Has to come before stmt is reused below, or the first statement would leak and keep the
  // connection from closing.
  sqlite3_finalize(stmt);

  const std::string sql =
      "SELECT * FROM tblPuzzle WHERE CategoryID=" + std::to_string(category->_id) +
      " ORDER BY LevelNo";
  sqlite3_prepare_v2(pDb, sql.c_str(), -1, &stmt, nullptr);
  std::vector<std::shared_ptr<TblPuzzleData>> puzzles;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto puzzle = std::make_shared<TblPuzzleData>();
    puzzle->_id = sqlite3_column_int64(stmt, 0);
    puzzle->EngName = text(stmt, 1);
    puzzle->EngDescription = text(stmt, 2);
    puzzle->ImagePath = text(stmt, 3);
    puzzle->ThumbPath = text(stmt, 4);
    puzzle->ThumbPx = sqlite3_column_int(stmt, 5);
    puzzle->ThumbPy = sqlite3_column_int(stmt, 6);
    puzzle->HintTimes = sqlite3_column_int(stmt, 7);
    puzzle->Mode = sqlite3_column_int(stmt, 8);
    puzzle->CategoryID = sqlite3_column_int64(stmt, 9);
    puzzle->LevelNo = sqlite3_column_int(stmt, 10);
    // Called once the raw columns, Mode among them, are filled in.
    puzzle->initialEnums();
    puzzles.push_back(std::move(puzzle));
  }
  sqlite3_finalize(stmt);
  return puzzles.size();
}

void BM_EnterCategory_OpenAndRead_Helper(benchmark::State& state) {
  Catalogue catalogue;
  for (auto _ : state) {
    ErrorInfo error;
    // Built inside the loop, so both opening and the helper's destruction at the end of the pass
    // are timed.
    CSqliteHelper helper("URI=file:" + catalogue.path.string(), false, "", error);
    benchmark::DoNotOptimize(readWithHelper(helper));
  }
}
BENCHMARK(BM_EnterCategory_OpenAndRead_Helper)->Unit(benchmark::kMicrosecond);

void BM_EnterCategory_OpenAndRead_BareC(benchmark::State& state) {
  Catalogue catalogue;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(catalogue.path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    benchmark::DoNotOptimize(readBare(db));
    sqlite3_close(db);
  }
}
BENCHMARK(BM_EnterCategory_OpenAndRead_BareC)->Unit(benchmark::kMicrosecond);

void BM_EnterCategory_Read_Helper(benchmark::State& state) {
  Catalogue catalogue;
  ErrorInfo error;
  // Declared after the catalogue and therefore destroyed before it, so the helper is gone when the
  // folder is deleted.
  CSqliteHelper helper("URI=file:" + catalogue.path.string(), false, "", error);
  for (auto _ : state) {
    benchmark::DoNotOptimize(readWithHelper(helper));
  }
}
BENCHMARK(BM_EnterCategory_Read_Helper)->Unit(benchmark::kMicrosecond);

void BM_EnterCategory_Read_BareC(benchmark::State& state) {
  Catalogue catalogue;
  sqlite3* db = nullptr;
  sqlite3_open_v2(catalogue.path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  for (auto _ : state) {
    // Only the connection is kept; both statements are still prepared and finalized on every pass.
    benchmark::DoNotOptimize(readBare(db));
  }
  sqlite3_close(db);
}
BENCHMARK(BM_EnterCategory_Read_BareC)->Unit(benchmark::kMicrosecond);

}  // namespace
