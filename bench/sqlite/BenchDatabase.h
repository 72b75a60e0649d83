// Shared by the database benchmarks: a temporary folder, and a catalogue database made from
// the schema and the fixture rows in the source tree (so no build output is needed).
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench_db {

namespace fs = std::filesystem;

inline fs::path makeTempFolder() {
  const fs::path folder = fs::temp_directory_path() /
                          ("animal-swap-bench-" + std::to_string(std::rand()) + "-" +
                           std::to_string(reinterpret_cast<uintptr_t>(&folder)));
  fs::create_directories(folder);
  return folder;
}

inline std::string readText(const fs::path& pPath) {
  std::ifstream in(pPath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void exec(sqlite3* pDb, const std::string& pSql) {
  char* message = nullptr;
  if (sqlite3_exec(pDb, pSql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::fprintf(stderr, "bench: %s\n", message != nullptr ? message : "sqlite error");
    sqlite3_free(message);
    std::abort();
  }
}

// A database file holding the catalogue schema, and the fixture rows when pWithRows.
inline void makeCatalogue(const fs::path& pPath, bool pWithRows) {
  fs::remove(pPath);
  sqlite3* db = nullptr;
  sqlite3_open(pPath.c_str(), &db);
  const fs::path source = ANIMAL_SWAP_SOURCE_DIR;
  exec(db, readText(source / "assets/db/dbPuzzle.schema.sql"));
  if (pWithRows) {
    exec(db, readText(source / "tests/fixtures/catalogue/dbPuzzle.rows.sql"));
  }
  sqlite3_close(db);
}

}  // namespace bench_db
