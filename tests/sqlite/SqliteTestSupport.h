// Small fixtures for database tests: a temporary folder removed afterwards, SQL run on a file
// with the bare C API (a database made, a catalogue changed, rows read), a copy of the built
// fixture catalogue, and file bytes to prove that a failed operation left a file untouched.
#pragma once

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace sqlite_test {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    mPath = fs::temp_directory_path() /
            ("animal-swap-test-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(mPath);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return mPath; }
  std::string file(const std::string& pName) const { return (mPath / pName).string(); }

 private:
  fs::path mPath;
};

// Runs the SQL on the file (created when missing) with the bare C API: the rows it returns,
// one "a|b|c" line each ("-" for NULL). A statement SQLite refuses fails the test.
inline std::string execSql(const fs::path& pPath, const std::string& pSql) {
  std::string rows;
  sqlite3* db = nullptr;
  if (sqlite3_open(pPath.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << pPath;
    sqlite3_close(db);
    return rows;
  }
  char* message = nullptr;
  const auto addRow = [](void* pRows, int pCount, char** pValues, char**) {
    auto& text = *static_cast<std::string*>(pRows);
    for (int i = 0; i < pCount; ++i)
      text += (i ? "|" : "") + std::string(pValues[i] ? pValues[i] : "-");
    text += "\n";
    return 0;
  };
  if (sqlite3_exec(db, pSql.c_str(), addRow, &rows, &message) != SQLITE_OK)
    ADD_FAILURE() << (message != nullptr ? message : "") << "\n" << pSql;
  sqlite3_free(message);
  sqlite3_close(db);
  return rows;
}

inline std::string readBytes(const std::string& pPath) {
  std::ifstream in(pPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& pPath, const std::string& pBytes) {
  std::ofstream(pPath, std::ios::binary | std::ios::trunc) << pBytes;
}

// The fixture catalogue built from tests/fixtures/catalogue at build time.
inline std::string fixtureCatalogue() {
  return std::string(ANIMAL_SWAP_BINARY_DIR) + "/fixtures/catalogue/dbPuzzle.db";
}

inline std::string copyFixtureCatalogue(const TempFolder& pFolder,
                                        const std::string& pName = "dbPuzzle.db") {
  const std::string target = pFolder.file(pName);
  fs::copy_file(fixtureCatalogue(), target, fs::copy_options::overwrite_existing);
  return target;
}

inline std::string connectString(const std::string& pPath) { return "URI=file:" + pPath; }

}  // namespace sqlite_test
