// The SQLite-backed preferences store.
#include "engine/store/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/log/Log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value)";

bool exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  Log::error(std::string("preferences store: ") + (message ? message : "failed") + " (" + sql +
             ")");
  sqlite3_free(message);
  return false;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  if (open() && load()) return;
  close();
  keepAside();
  if (!open() || !load()) {
    close();
    Log::error("preferences store: cannot use '" + file_.string() +
               "'; preferences are kept in memory only");
  }
}

PreferencesStore::~PreferencesStore() {
  try {
    if (!dirty_.empty() || !deleted_.empty() || clearAll_) flush();
  } catch (...) {
    Log::error("preferences store: the last flush failed");
  }
  close();
}

bool PreferencesStore::open() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    Log::error("preferences store: cannot open '" + file_.string() +
               "': " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // Rollback journal with full syncs, and (EXTRA) the folder synced after the journal is
  // deleted: that deletion is the commit, so without it a power cut could bring the journal
  // back and roll a returned flush away.
  return exec(db_, "PRAGMA journal_mode=DELETE") && exec(db_, "PRAGMA synchronous=EXTRA");
}

bool PreferencesStore::load() {
  sqlite3_stmt* check = nullptr;
  bool healthy =
      sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0) &&
      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy || !exec(db_, kSchema)) return false;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    const int kind = sqlite3_column_int(rows, 1);
    const int type = sqlite3_column_type(rows, 2);
    if (!key) continue;
    if (kind == kInt && type == SQLITE_INTEGER) {
      values_[key] = static_cast<std::int32_t>(sqlite3_column_int64(rows, 2));
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values_[key] = static_cast<float>(sqlite3_column_double(rows, 2));
    } else if (kind == kText && type == SQLITE_TEXT) {
      values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(rows, 2)));
    } else {
      Log::warning(std::string("preferences store: ignoring the malformed entry '") + key + "'");
    }
  }
  sqlite3_finalize(rows);
  return rc == SQLITE_DONE;
}

void PreferencesStore::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PreferencesStore::keepAside() {
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::filesystem::path target = file_;
  target += ".corrupt-" + timestamp();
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
  deleted_.erase(key);
}

void PreferencesStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void PreferencesStore::setFloat(const std::string& key, float value) { set(key, value); }
void PreferencesStore::setString(const std::string& key, std::string value) {
  set(key, std::move(value));
}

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

const PreferencesStore::Value* PreferencesStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PreferencesStore::deleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  dirty_.erase(key);
  deleted_.insert(key);
}

void PreferencesStore::deleteAll() {
  values_.clear();
  dirty_.clear();
  deleted_.clear();
  clearAll_ = true;
}

bool PreferencesStore::flush() {
  if (!db_) return false;
  if (dirty_.empty() && deleted_.empty() && !clearAll_) return true;
  if (!exec(db_, "BEGIN IMMEDIATE")) return false;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  bool ok =
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                         -1, &put, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
  if (ok && clearAll_) ok = exec(db_, "DELETE FROM prefs");
  for (auto it = deleted_.begin(); ok && it != deleted_.end(); ++it) {
    sqlite3_reset(del);
    sqlite3_bind_text(del, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(del) == SQLITE_DONE;
  }
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const Value& v = values_.at(*it);
    sqlite3_reset(put);
    sqlite3_bind_text(put, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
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
    ok = sqlite3_step(put) == SQLITE_DONE;
  }
  if (!ok) Log::error(std::string("preferences store: write failed: ") + sqlite3_errmsg(db_));
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok && exec(db_, "COMMIT")) {
    dirty_.clear();
    deleted_.clear();
    clearAll_ = false;
    return true;
  }
  exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine
