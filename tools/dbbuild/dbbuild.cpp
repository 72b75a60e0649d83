// dbbuild: makes a puzzle catalogue database from its SQL text (a schema file, then rows
// files) and checks that the rows make a catalogue the game can play. The output appears
// only when everything succeeded, so a bad rows file never leaves a half-built database.
// The catalogue's version goes into SQLite's user_version: an installed copy with a lower one
// is upgraded by the game on its next start.
//
//   dbbuild [--catalogue-version N] OUTPUT.db SCHEMA.sql [ROWS.sql ...]
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/enum/EnumCategory.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::AView::Enum::kAllCategories;
using Assets::Scripts::AView::Enum::toString;

// Collects the problems found; the build fails when there is at least one.
class Problems {
 public:
  // Each problem goes to stderr as it is found, so the output keeps the order of the checks, and
  // build() needs only count() to decide whether to commit.
  void add(const std::string& pWhere, const std::string& pWhat) {
    std::fprintf(stderr, "dbbuild: %s: %s\n", pWhere.c_str(), pWhat.c_str());
    ++mCount;
  }
  int count() const { return mCount; }

 private:
  int mCount = 0;
};

// Reads the whole file unchanged in binary mode. pText stays as it was when the file cannot be
// opened; an empty file gives an empty text and counts as read.
bool readFile(const fs::path& pPath, std::string& pText) {
  std::ifstream in(pPath, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  pText = buffer.str();
  return static_cast<bool>(in) || in.eof();
}

// Skips blanks and SQL comments, so that a statement's line is that of its first word.
const char* skipBlanksAndComments(const char* p) {
  // Blanks and comments may alternate, so this goes round until a character starts neither. At the
  // end of the text that character is the closing NUL, which runFile() takes as its stop.
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') {
      ++p;
    }
    // p[1] is read only when p[0] is not the NUL, so the look ahead stays inside the text.
    if (p[0] == '-' && p[1] == '-') {
      while (*p != '\0' && *p != '\n') {
        ++p;
      }
    } else if (p[0] == '/' && p[1] == '*') {
      p += 2;
      while (*p != '\0' && !(p[0] == '*' && p[1] == '/')) {
        ++p;
      }
      // A block comment that is never closed ends at the NUL; stepping two further there would
      // leave the text.
      if (*p != '\0') {
        p += 2;
      }
    } else {
      return p;
    }
  }
}

int lineOf(const std::string& pText, const char* pAt) {
  int line = 1;
  for (const char* p = pText.c_str(); p < pAt; ++p) {
    line += *p == '\n' ? 1 : 0;
  }
  return line;
}

// Runs every statement of one file; stops at the first that fails.
bool runFile(sqlite3* pDb, const fs::path& pPath, Problems& pProblems) {
  std::string text;
  if (!readFile(pPath, text)) {
    pProblems.add(pPath.string(), "cannot read the file");
    return false;
  }
  // next and tail point into text's buffer, so text must not change while the loop runs.
  const char* next = text.c_str();
  while (*(next = skipBlanksAndComments(next)) != '\0') {
    // Worked out before the statement is compiled, so that an error names the line where the
    // statement starts, even if it spans several.
    const std::string where = pPath.filename().string() + ":" + std::to_string(lineOf(text, next));
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // SQLite compiles only the first statement and sets tail just past it, which is how the loop
    // moves through the file. On an error stmt stays null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(pDb, next, -1, &stmt, &tail) != SQLITE_OK) {
      pProblems.add(where, sqlite3_errmsg(pDb));
      return false;
    }
    next = tail;
    // A lone semicolon compiles to no statement at all, which is not an error.
    if (stmt == nullptr) {
      continue;
    }
    int rc;
    // Rows that a statement returns are dropped, but it must be stepped to its end to have its
    // full effect.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    // Finalizing reports the error of a failed step again, so sqlite3_errmsg() still describes it
    // below.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      pProblems.add(where, sqlite3_errmsg(pDb));
      return false;
    }
  }
  return true;
}

// One query whose rows each describe a problem in their first column.
void reportRows(sqlite3* pDb, const char* pSql, const std::string& pWhere, Problems& pProblems) {
  sqlite3_stmt* stmt = nullptr;
  // A query that does not compile, say because the schema lacks a column, is itself a problem and
  // fails the build.
  if (sqlite3_prepare_v2(pDb, pSql, -1, &stmt, nullptr) != SQLITE_OK) {
    pProblems.add(pWhere, sqlite3_errmsg(pDb));
    return;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // The text belongs to the statement and lasts only until the next step, so it is copied at
    // once. It is null when any part joined with || in the query was NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    pProblems.add(pWhere, text != nullptr ? text : "(null)");
  }
  sqlite3_finalize(stmt);
}

// The rules the game relies on; docs/catalogue.md explains each.
void checkCatalogue(sqlite3* pDb, Problems& pProblems) {
  // Holds the rows by _id; those matched to a category of the game are taken out below, so what is
  // left at the end is unknown to the game.
  std::map<long long, std::string> categories;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(pDb, "SELECT _id, EngName FROM tblCategory", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    pProblems.add("tblCategory", sqlite3_errmsg(pDb));
    // Without a readable tblCategory the remaining checks are skipped.
    return;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // A NULL name is kept as an empty one, because a std::string cannot be made from a null
    // pointer.
    categories[sqlite3_column_int64(stmt, 0)] = name != nullptr ? name : "";
  }
  sqlite3_finalize(stmt);

  for (const auto category : kAllCategories) {
    // The enum's numeric value is the row's _id, so renumbering the enum requires the same change
    // in the rows.
    const auto id = static_cast<long long>(category);
    const auto found = categories.find(id);
    if (found == categories.end()) {
      pProblems.add("tblCategory",
                    "no row with _id " + std::to_string(id) + " for '" + toString(category) + "'");
    } else if (found->second != toString(category)) {
      pProblems.add("tblCategory", "row _id " + std::to_string(id) + " has EngName '" +
                                       found->second + "', expected '" + toString(category) + "'");
    }
    // Erasing an _id that was not found does nothing, so both outcomes above can end here.
    categories.erase(id);
  }
  for (const auto& [id, name] : categories) {
    pProblems.add("tblCategory", "row _id " + std::to_string(id) + " ('" + name +
                                     "') is not one of the game's categories");
  }

  // quote() turns a NULL into the word NULL; joined bare, it would make the whole message NULL.
  // NULL also needs its own test, since NULL NOT IN (...) is not true in SQL and the row would
  // slip through.
  reportRows(pDb,
             "SELECT 'puzzle _id ' || _id || ' has CategoryID ' || quote(CategoryID) ||"
             " ', which names no category' FROM tblPuzzle"
             " WHERE CategoryID IS NULL OR CategoryID NOT IN (SELECT _id FROM tblCategory)",
             "tblPuzzle", pProblems);
  reportRows(pDb,
             "SELECT 'puzzle _id ' || _id || ' has Mode ' || quote(Mode) ||"
             " ', expected 33, 34, 44 or 45' FROM tblPuzzle"
             " WHERE Mode IS NULL OR Mode NOT IN (33, 34, 44, 45)",
             "tblPuzzle", pProblems);
  // A SQLite column may hold a value of another type than declared, so the stored type is tested
  // too. That also catches NULL, whose typeof is 'null'.
  reportRows(pDb,
             "SELECT 'puzzle _id ' || _id || ' has HintTimes ' || quote(HintTimes) ||"
             " ', expected a number from 0' FROM tblPuzzle"
             " WHERE typeof(HintTimes) <> 'integer' OR HintTimes < 0",
             "tblPuzzle", pProblems);
  // A missing path and an empty one count alike. A puzzle lacking both gets one message, naming
  // ImagePath, because CASE takes the first match.
  reportRows(pDb,
             "SELECT 'puzzle _id ' || _id || ' has no ' ||"
             " CASE WHEN ifnull(ImagePath, '') = '' THEN 'ImagePath' ELSE 'ThumbPath' END"
             " FROM tblPuzzle WHERE ifnull(ImagePath, '') = '' OR ifnull(ThumbPath, '') = ''",
             "tblPuzzle", pProblems);
  // Thumbnails are placed by their top-left corner on the 480 x 800 design screen.
  reportRows(pDb,
             "SELECT 'puzzle _id ' || _id || ' has its thumbnail at ' || quote(ThumbPx) || ', '"
             " || quote(ThumbPy) || ', off the 480 x 800 screen' FROM tblPuzzle"
             " WHERE typeof(ThumbPx) <> 'integer' OR typeof(ThumbPy) <> 'integer'"
             " OR ThumbPx NOT BETWEEN 0 AND 479 OR ThumbPy NOT BETWEEN 0 AND 799",
             "tblPuzzle", pProblems);
  // The player's photos start empty; every built-in set needs its pictures.
  const std::string photos =
      std::to_string(static_cast<int32_t>(Assets::Scripts::AView::Enum::EnumCategory::MyPhotos));
  // The joined string is a temporary that lives until the call returns, long enough for the
  // pointer from c_str().
  reportRows(pDb,
             ("SELECT 'category ' || c._id || ' (' || c.EngName || ') has no puzzle'"
              " FROM tblCategory c WHERE c._id <> " +
              photos + " AND NOT EXISTS (SELECT 1 FROM tblPuzzle p WHERE p.CategoryID = c._id)")
                 .c_str(),
             "tblPuzzle", pProblems);
  // Levels must run 1, 2, ... n without gaps: a level after a gap could never be opened.
  reportRows(pDb,
             "SELECT 'category ' || CategoryID || ' has levels ' || group_concat(LevelNo, ', ')"
             " || ', expected 1 to ' || count(*)"
             " FROM (SELECT CategoryID, LevelNo FROM tblPuzzle ORDER BY CategoryID, LevelNo)"
             " GROUP BY CategoryID"
             " HAVING min(LevelNo) <> 1 OR max(LevelNo) <> count(*)"
             "   OR sum(typeof(LevelNo) <> 'integer') > 0",
             "tblPuzzle", pProblems);
}

// pSql doubles as the place named in a report. The message is allocated by SQLite and must go back
// through sqlite3_free(), which accepts null.
bool exec(sqlite3* pDb, const char* pSql, Problems& pProblems) {
  char* message = nullptr;
  if (sqlite3_exec(pDb, pSql, nullptr, nullptr, &message) != SQLITE_OK) {
    pProblems.add(pSql, message != nullptr ? message : "failed");
    sqlite3_free(message);
    return false;
  }
  return true;
}

bool build(const fs::path& pTemp, const std::vector<fs::path>& pSources, long pVersion,
           Problems& pProblems) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(pTemp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the error text and has to be
    // closed like any other.
    pProblems.add(pTemp.string(), db != nullptr ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_close(db);
    return false;
  }
  // The order matters: SQLite ignores a change of foreign_keys inside a transaction, so it must
  // come before BEGIN.
  bool ok = exec(db, "PRAGMA foreign_keys = ON", pProblems) && exec(db, "BEGIN", pProblems);
  for (size_t i = 0; ok && i < pSources.size(); ++i) {
    ok = runFile(db, pSources[i], pProblems);
  }
  if (ok) {
    // Runs inside the open transaction and sees the rows not yet committed. The version is set and
    // the commit made only if no problem was counted.
    checkCatalogue(db, pProblems);
    const std::string version = "PRAGMA user_version = " + std::to_string(pVersion);
    ok = pProblems.count() == 0 && exec(db, version.c_str(), pProblems) &&
         exec(db, "COMMIT", pProblems);
  }
  // Closing rolls back a transaction that was not committed. It fails while a statement is
  // unfinalized, so each one prepared above must be finalized first.
  if (sqlite3_close(db) != SQLITE_OK) {
    pProblems.add(pTemp.string(), "cannot close the database");
    ok = false;
  }
  return ok;
}

// A whole number from 0 that fits SQLite's user_version.
std::optional<long> versionNamed(const std::string& pText) {
  std::size_t end = 0;
  try {
    const long value = std::stol(pText, &end);
    // end shows how much was read: "12x" gives 12 with end at 2 of 3 characters and is refused.
    // The upper limit is the largest signed 32-bit number.
    if (end == pText.size() && value >= 0 && value <= 0x7fffffff) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<long> version = 0;
  // The option is recognised only in first place. Without it the version stays 0.
  if (args.size() >= 2 && args[0] == "--catalogue-version") {
    version = versionNamed(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  // Also reached when the option's number was refused, since version is then empty.
  if (args.size() < 2 || !version) {
    std::fprintf(stderr,
                 "Usage: dbbuild [--catalogue-version N] OUTPUT.db SCHEMA.sql [ROWS.sql ...]\n");
    return 2;
  }
  const fs::path output = args[0];
  // Beside the output, so that the final rename stays within one directory.
  const fs::path temp = output.string() + ".tmp";
  const std::vector<fs::path> sources(args.begin() + 1, args.end());

  std::error_code ignored;
  // A bare file name has an empty parent path, hence the ".". A failure here shows up when the
  // database cannot be opened.
  fs::create_directories(output.parent_path().empty() ? "." : output.parent_path(), ignored);
  // A file left by an interrupted run would otherwise be opened as an existing database and the
  // schema run on top of it.
  fs::remove(temp, ignored);

  Problems problems;
  if (!build(temp, sources, *version, problems)) {
    fs::remove(temp, ignored);
    fs::remove(output, ignored);  // never leave an older catalogue looking current
    std::fprintf(stderr, "dbbuild: %s not built (%d problem%s)\n", output.c_str(), problems.count(),
                 problems.count() == 1 ? "" : "s");
    return 1;
  }
  std::error_code error;
  // Replaces an output that already exists.
  fs::rename(temp, output, error);
  if (error) {
    std::fprintf(stderr, "dbbuild: cannot move %s to %s: %s\n", temp.c_str(), output.c_str(),
                 error.message().c_str());
    fs::remove(temp, ignored);
    return 1;
  }
  return 0;
}
