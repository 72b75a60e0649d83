// Small fixtures for database tests: a temporary folder removed afterwards, a database made
// from SQL text with the bare C API, a copy of the built fixture catalogue, and file bytes to
// prove that a failed operation left a file untouched.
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

// Runs the SQL on the file (created when missing) with the bare C API.
inline void execSql(const std::string& pPath, const std::string& pSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(pPath.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, pSql.c_str(), nullptr, nullptr, &message);
  const std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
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
