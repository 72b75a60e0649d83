// The SQLite-backed preferences store.
#include "engine/store/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/SavedData.h"

namespace engine {
namespace {

// Keeps preferences in memory and writes the changes to SQLite on flush. Reads are answered from
// values_; set and delete calls change it at once and note the pending work in dirty_, deleted_,
// replaced_ and clearAll_, which a committed write() settles. load() must succeed once before
// anything is written, and flush() tries it again if the file was busy at the start. Facts have
// their own table and are written at once, outside this cycle. The numbers of Kind are stored in
// the file, so they must keep their meaning.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// IF NOT EXISTS lets this run at each load. prefs.value has no declared type, so SQLite keeps
// integers, reals and texts as they were bound, and readValue can compare them with the kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value); "
    "CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// SQLite's primary result code of `sql`; failures other than a busy file are logged.
int exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  // The low byte of an extended code is its primary code: 517, a form of busy, becomes 5,
  // SQLITE_BUSY. Without the mask the comparisons with primary codes could miss.
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message) & 0xFF;
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    Log::error(std::string("preferences store: ") + (message ? message : "failed") + " (" + sql +
               ")");
  }
  // The message is allocated by SQLite and must be freed by it; null is allowed.
  sqlite3_free(message);
  return rc;
}

// Codes that speak of the file's content, as opposed to a lock or an I/O error, after which the
// file must not be moved aside.
bool isDamage(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The value in columns `kindColumn` and `kindColumn + 1` of the current row; none when the
// kind and the stored type disagree.
std::optional<PreferencesStore::Value> readValue(sqlite3_stmt* row, int kindColumn) {
  const int kind = sqlite3_column_int(row, kindColumn);
  const int type = sqlite3_column_type(row, kindColumn + 1);
  if (kind == kInt && type == SQLITE_INTEGER)
    return static_cast<std::int32_t>(sqlite3_column_int64(row, kindColumn + 1));
  // A float entry may also be held as an integer and is converted; an int entry held as a real is
  // refused.
  if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
    return static_cast<float>(sqlite3_column_double(row, kindColumn + 1));
  if (kind == kText && type == SQLITE_TEXT) {
    // The length comes from column_bytes, so a text with a NUL inside is read back whole.
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, kindColumn + 1)),
                       static_cast<std::size_t>(sqlite3_column_bytes(row, kindColumn + 1)));
  }
  return std::nullopt;
}

// Fills parameters 2 (kind) and 3 (value) of the insert; write() binds the key as 1.
// SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive the call.
void bindValue(sqlite3_stmt* put, const PreferencesStore::Value& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) {
    sqlite3_bind_int(put, 2, kInt);
    sqlite3_bind_int64(put, 3, *i);
  } else if (const auto* f = std::get_if<float>(&v)) {
    sqlite3_bind_int(put, 2, kFloat);
    sqlite3_bind_double(put, 3, static_cast<double>(*f));
  } else {
    const auto& s = std::get<std::string>(v);
    sqlite3_bind_int(put, 2, kText);
    sqlite3_bind_text(put, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file)
    : PreferencesStore(std::move(file), Waits{}) {}

PreferencesStore::PreferencesStore(std::filesystem::path file, Waits waits)
    : file_(std::move(file)), waits_(waits) {
  // An empty path leaves db_ null: values work in memory and flush() returns false.
  if (file_.empty()) return;
  const auto openAndLoad = [this] {
    if (!open()) return Outcome::Failed;
    // Loading and later writing have separate limits on how long a lock is waited for. The write
    // limit is set whatever the outcome, since a busy store stays open for later flushes.
    sqlite3_busy_timeout(db_, waits_.openMilliseconds);
    const Outcome outcome = load();
    sqlite3_busy_timeout(db_, waits_.writeMilliseconds);
    return outcome;
  };
  Outcome outcome = openAndLoad();
  if (outcome == Outcome::Damaged) {
    // The connection is closed before the file is renamed, and the second attempt then creates a
    // new one. It is tried once only, so a file that cannot be moved does not cause a loop.
    close();
    keepAside();
    outcome = openAndLoad();
  }
  // Busy keeps db_ open with loaded_ false, which is what makes flush() load again. After other
  // failures close() nulls db_, and the store stays in memory for good.
  if (outcome == Outcome::Busy) {
    Log::warning("preferences store: '" + file_.string() +
                 "' is kept busy by another program; it is read again at the next save");
  } else if (outcome != Outcome::Done) {
    close();
    Log::error("preferences store: cannot use '" + file_.string() +
               "'; preferences are kept in memory only");
  }
}

PreferencesStore::~PreferencesStore() {
  try {
    // Only pending changes are worth a flush here. It has to come before close(), and the catch is
    // needed because an exception leaving a destructor ends the program.
    if (!dirty_.empty() || !deleted_.empty() || clearAll_) flush();
  } catch (...) {
    Log::error("preferences store: the last flush failed");
  }
  close();
}

bool PreferencesStore::open() {
  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, the open below fails and
  // reports it.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and the message is read from it.
    // close() in the constructor releases it.
    Log::error("preferences store: cannot open '" + file_.string() +
               "': " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    return false;
  }
  return true;
}

// Checks the file, creates missing tables, then reads prefs and facts. values_ is touched only
// after all reads have succeeded, so a busy or failed attempt can be repeated without losing what
// was set meanwhile.
PreferencesStore::Outcome PreferencesStore::load() {
  const auto outcomeOf = [](int rc) {
    return rc == SQLITE_BUSY ? Outcome::Busy : isDamage(rc) ? Outcome::Damaged : Outcome::Failed;
  };
  // Rollback journal with full syncs, and (EXTRA) the folder synced after the journal is
  // deleted: that deletion is the commit, so without it a power cut could bring the journal
  // back and roll a returned flush away.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=EXTRA"}) {
    if (const int rc = exec(db_, pragma); rc != SQLITE_OK) return outcomeOf(rc);
  }
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) & 0xFF;
  if (rc == SQLITE_OK) rc = sqlite3_step(check) & 0xFF;
  // quick_check gives a single row "ok" for a sound file and descriptions of problems otherwise.
  // The text belongs to the statement, so it is compared before the finalize.
  const bool healthy =
      rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  // A row other than "ok" means damage; with no row, the result code decides. This comes before
  // the schema, so nothing is created in a file that failed the check.
  if (!healthy) return rc == SQLITE_ROW ? Outcome::Damaged : outcomeOf(rc);
  if (rc = exec(db_, kSchema); rc != SQLITE_OK) return outcomeOf(rc);
  sqlite3_stmt* rows = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) & 0xFF;
  if (rc != SQLITE_OK) return outcomeOf(rc);
  std::map<std::string, Value, std::less<>> read;
  while ((rc = sqlite3_step(rows) & 0xFF) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    if (!key) continue;
    if (std::optional<Value> value = readValue(rows, 1)) {
      read[key] = std::move(*value);
    } else {
      Log::warning(std::string("preferences store: ignoring the malformed entry '") + key + "'");
    }
  }
  sqlite3_finalize(rows);
  // The loop also ends on errors; only SQLITE_DONE says that all rows were seen.
  if (rc != SQLITE_DONE) return outcomeOf(rc);
  rc = sqlite3_prepare_v2(db_, "SELECT name, value FROM facts", -1, &rows, nullptr) & 0xFF;
  if (rc != SQLITE_OK) return outcomeOf(rc);
  while ((rc = sqlite3_step(rows) & 0xFF) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    if (name && value) facts_[name] = value;
  }
  sqlite3_finalize(rows);
  if (rc != SQLITE_DONE) return outcomeOf(rc);
  // What was set or deleted before the file could be read stays as it was set.
  for (auto& [key, value] : read) {
    // If a key was set to 5 before the file could be read and the file holds 3, values_ keeps 5.
    // After deleteAll() nothing from the file is taken over.
    if (clearAll_ || dirty_.contains(key) || deleted_.contains(key)) continue;
    values_[key] = std::move(value);
  }
  loaded_ = true;
  return Outcome::Done;
}

void PreferencesStore::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Renames the damaged file instead of deleting it, so its content stays available. The caller must
// have closed the database.
void PreferencesStore::keepAside() {
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::filesystem::path target = file_;
  target += ".corrupt-" + timestamp();
  // The timestamp counts in seconds, so a second file in the same second gets "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(target, ec); ++n) {
    target = file_;
    target += ".corrupt-" + timestamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    Log::error("preferences store: cannot move the unreadable '" + file_.string() +
               "' aside: " + ec.message());
    return;
  }
  std::filesystem::path journal = file_;
  // SQLite finds a rollback journal by the database's name. Left behind, the old journal could be
  // taken for that of the new file, so it moves along under the new name.
  journal += "-journal";
  if (std::filesystem::exists(journal, ec)) {
    std::filesystem::path journalTarget = target;
    journalTarget += "-journal";
    std::filesystem::rename(journal, journalTarget, ec);
  }
  setAside_ = target;
  Log::warning("preferences store: '" + file_.string() + "' was unreadable; kept as '" +
               target.string() + "', starting with empty preferences");
}

void PreferencesStore::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  dirty_.insert(key);
  // The key had been deleted, or everything was, before this set. The old row may still be on
  // disk, and replaced_ tells write() not to merge the new value with it.
  if (deleted_.erase(key) > 0 || clearAll_) replaced_.insert(key);
}

void PreferencesStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void PreferencesStore::setFloat(const std::string& key, float value) { set(key, value); }
void PreferencesStore::setString(const std::string& key, std::string value) {
  set(key, std::move(value));
}

// Returns the fallback for a missing key and also for one of another type; nothing is converted,
// so an int 3 read through getFloat gives the fallback. The other getters follow the same rule.
std::int32_t PreferencesStore::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float PreferencesStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferencesStore::getString(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

bool PreferencesStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// The pointer leads into values_ and must not be used after the key is deleted.
const PreferencesStore::Value* PreferencesStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PreferencesStore::deleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  // A key in dirty_ must exist in values_, because write() looks it up with at(). So erasing a
  // value has to take it out of dirty_ too.
  dirty_.erase(key);
  replaced_.erase(key);
  deleted_.insert(key);
}

// Earlier pending changes are dropped, as clearing makes them moot. Keys set afterwards survive,
// because write() empties the table before it inserts. Facts are not touched.
void PreferencesStore::deleteAll() {
  values_.clear();
  dirty_.clear();
  deleted_.clear();
  replaced_.clear();
  clearAll_ = true;
}

std::string PreferencesStore::fact(std::string_view name) const {
  auto it = facts_.find(name);
  return it == facts_.end() ? std::string() : it->second;
}

bool PreferencesStore::keepFact(const std::string& name, const std::string& value) {
  // The facts table is sure to exist only after a load has succeeded.
  if (!db_ || !loaded_) return false;
  sqlite3_stmt* put = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO facts (name, value) VALUES (?1, ?2)",
                               -1, &put, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(put, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(put) == SQLITE_DONE;
  }
  if (!ok) Log::error("preferences store: cannot keep '" + name + "': " + sqlite3_errmsg(db_));
  sqlite3_finalize(put);
  // Updated only after the row is written, so fact() does not report a value that failed to be
  // stored.
  if (ok) facts_[name] = value;
  return ok;
}

void PreferencesStore::setMergeRule(std::string keyPrefix, MergeRule rule) {
  mergeRules_[std::move(keyPrefix)] = std::move(rule);
}

const PreferencesStore::MergeRule* PreferencesStore::mergeRuleFor(std::string_view key) const {
  const MergeRule* found = nullptr;
  std::size_t longest = 0;
  for (const auto& [prefix, rule] : mergeRules_) {
    // The longest matching prefix wins: with rules for "save" and "save.slot", the key
    // "save.slot1" gets the second. The null test lets an empty prefix, of length 0, match as a
    // general rule.
    if (key.starts_with(prefix) && (found == nullptr || prefix.size() > longest)) {
      found = &rule;
      longest = prefix.size();
    }
  }
  return found;
}

bool PreferencesStore::flush() {
  // The order matters: without a connection nothing is tried, and write() runs only after a load
  // has succeeded, now or earlier.
  lastFlushSucceeded_ = db_ != nullptr && (loaded_ || load() == Outcome::Done) && write();
  return lastFlushSucceeded_;
}

// Puts all pending changes into one transaction: clear, then deletes, then inserts. Either
// everything is committed and the pending sets are emptied, or it is rolled back and they stay for
// the next flush.
bool PreferencesStore::write() {
  if (dirty_.empty() && deleted_.empty() && !clearAll_) return true;
  // IMMEDIATE takes the write lock at the start, so no other program can change a row between the
  // read for a merge and the insert.
  if (const int rc = exec(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
    if (rc == SQLITE_BUSY)
      Log::warning("preferences store: busy; the changes are kept for the next save");
    return false;
  }
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* get = nullptr;
  bool ok =
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                         -1, &put, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &get, nullptr) ==
          SQLITE_OK;
  if (ok && clearAll_) ok = exec(db_, "DELETE FROM prefs") == SQLITE_OK;
  for (auto it = deleted_.begin(); ok && it != deleted_.end(); ++it) {
    sqlite3_reset(del);
    sqlite3_bind_text(del, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(del) == SQLITE_DONE;
  }
  // Merged values wait here until the commit. Had they gone straight into values_, a retry after a
  // rollback would merge an already merged value again.
  std::map<std::string, Value, std::less<>> merged;
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const Value* v = &values_.at(*it);
    // A replaced key skips its rule, since its old value was deleted on purpose.
    if (const MergeRule* rule = replaced_.contains(*it) ? nullptr : mergeRuleFor(*it)) {
      sqlite3_reset(get);
      sqlite3_bind_text(get, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
      const int rc = sqlite3_step(get);
      if (rc == SQLITE_ROW) {
        // If the stored entry is malformed, v still points to the value in memory, which then
        // overwrites it.
        if (std::optional<Value> onDisk = readValue(get, 0))
          v = &(merged[*it] = (*rule)(*it, *onDisk, *v));
      } else {
        // No row is normal for a new key: the value is inserted unmerged. Any other result stops
        // the write.
        ok = rc == SQLITE_DONE;
      }
    }
    sqlite3_reset(put);
    sqlite3_bind_text(put, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
    bindValue(put, *v);
    ok = ok && sqlite3_step(put) == SQLITE_DONE;
  }
  // Read before the finalize calls, since the message belongs to the connection's latest call.
  if (!ok) Log::error(std::string("preferences store: write failed: ") + sqlite3_errmsg(db_));
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  sqlite3_finalize(get);
  if (ok && exec(db_, "COMMIT") == SQLITE_OK) {
    for (auto& [key, value] : merged) values_[key] = std::move(value);
    dirty_.clear();
    deleted_.clear();
    replaced_.clear();
    clearAll_ = false;
    keepSavedData();
    return true;
  }
  // Reached after a failed statement or a failed commit. A commit that meets a lock leaves its
  // transaction open, and the next BEGIN would fail without this.
  exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine
