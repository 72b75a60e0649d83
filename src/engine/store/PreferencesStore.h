// The durable key-value preferences store: 32-bit integers, floats and texts by key, kept
// in one SQLite file in the data folder. Values are set in memory; flush() writes every
// change in one transaction with a full sync, so once it returns the data survives a kill
// or power cut, and a torn write can only lose the flush in progress. A file that is not a
// readable store is kept aside under a new name, a warning is logged, and the store starts
// empty.
#pragma once

#include <cstdint>
#include <filesystem>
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

  // An empty path keeps everything in memory (flush then reports false).
  explicit PreferencesStore(std::filesystem::path file);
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
  void deleteKey(const std::string& key);
  void deleteAll();
  std::size_t size() const { return values_.size(); }

  // Writes the changes since the last flush; false (logged) when they could not be made
  // durable: they stay pending for the next flush.
  bool flush();

  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt file was moved when this store was opened (empty when none was).
  const std::filesystem::path& setAside() const { return setAside_; }

 private:
  bool open();
  bool load();
  void close();
  void keepAside();
  void set(const std::string& key, Value value);

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  std::set<std::string, std::less<>> deleted_;
  bool clearAll_ = false;
};

}  // namespace engine
