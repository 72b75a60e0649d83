// The durable key-value preferences store: 32-bit integers, floats and texts by key, kept
// in one SQLite file in the data folder. Values are set in memory; flush() writes every
// change in one transaction with a full sync, so once it returns the data survives a kill
// or power cut, and a torn write can only lose the flush in progress. Another program may
// use the file at the same time: a busy file is waited for and never taken for a damaged
// one, keys with a merge rule are merged with what the file holds inside the writing
// transaction, and only a file SQLite calls not a database, or malformed, is kept aside
// under a new name (with a warning) while the store starts empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class PreferencesStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  // The value a flush writes for a changed key, from what the file holds for it now and the
  // value set in memory.
  using MergeRule =
      std::function<Value(std::string_view key, const Value& onDisk, const Value& mine)>;
  // How long another program's lock on the file is waited for.
  struct Waits {
    int openMilliseconds = 10000;  // reading the file at start
    int writeMilliseconds = 2000;  // each flush (a busy flush stays pending)
  };

  // An empty path keeps everything in memory (flush then reports false).
  explicit PreferencesStore(std::filesystem::path file);
  PreferencesStore(std::filesystem::path file, Waits waits);
  ~PreferencesStore();  // flushes what is left
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  void setInt(const std::string& key, std::int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, std::string value);
  // A missing key, or one holding another type, gives the default.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;
  bool hasKey(std::string_view key) const;
  // The value under `key` whatever its type, null for a missing key (valid until the next
  // change of the store).
  const Value* find(std::string_view key) const;
  // A key deleted and set again before the next flush is written as set, without its merge
  // rule: how a reset replaces values that the rule would otherwise keep.
  void deleteKey(const std::string& key);
  void deleteAll();
  std::size_t size() const { return values_.size(); }

  // Named facts about the installation, kept in the file beside the values but apart from
  // them (the device identifier's second copy): read with the store, written at once in a
  // transaction of their own. fact() is empty for a fact never kept; keepFact() is false
  // (logged) when the file could not take it.
  std::string fact(std::string_view name) const;
  bool keepFact(const std::string& name, const std::string& value);

  // Every later flush writes a changed key starting with `keyPrefix` as `rule` merges it with
  // the file's value (the longest matching prefix wins); the merged value is kept in memory.
  void setMergeRule(std::string keyPrefix, MergeRule rule);

  // Writes the changes since the last flush; false (logged) when they could not be made
  // durable: they stay pending for the next flush. A store that was busy at start reads
  // the file first.
  bool flush();
  // Whether the last flush made everything durable (true before any flush).
  bool lastFlushSucceeded() const { return lastFlushSucceeded_; }
  // Whether the file's values have been read (false while another program kept it busy
  // since the start, and for a store without a file).
  bool loaded() const { return loaded_; }

  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt file was moved when this store was opened (empty when none was).
  const std::filesystem::path& setAside() const { return setAside_; }

 private:
  enum class Outcome { Done, Busy, Damaged, Failed };

  bool open();
  Outcome load();
  void close();
  void keepAside();
  void set(const std::string& key, Value value);
  const MergeRule* mergeRuleFor(std::string_view key) const;
  bool write();

  std::filesystem::path file_;
  Waits waits_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  bool loaded_ = false;
  bool lastFlushSucceeded_ = true;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  std::set<std::string, std::less<>> deleted_;
  std::set<std::string, std::less<>> replaced_;  // deleted, then set: written unmerged
  bool clearAll_ = false;
  std::map<std::string, MergeRule, std::less<>> mergeRules_;
  std::map<std::string, std::string, std::less<>> facts_;
};

}  // namespace engine
