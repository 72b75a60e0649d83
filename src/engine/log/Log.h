// The engine's log: info, warning and error lines written to standard error and handed to
// every registered sink, so that tests (and the toolkit's file logger) can read them.
// Process-wide and thread-safe; everything else in the engine reports through it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void info(std::string_view message) { write(LogLevel::Info, message); }
  static void warning(std::string_view message) { write(LogLevel::Warning, message); }
  static void error(std::string_view message) { write(LogLevel::Error, message); }
  static void write(LogLevel level, std::string_view message);

  // Returns an id for removeSink. Sinks run under the log's lock, one line at a time; a line a
  // sink logs itself goes to standard error only.
  static int addSink(Sink sink);
  static void removeSink(int id);
  // Standard error is on by default; tests that expect errors may turn it off.
  static void setStderrEnabled(bool enabled);
  // The least level that goes to standard error (Info by default); sinks get every line.
  static void setStderrLevel(LogLevel least);
};

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Collects every line logged while it lives; for tests.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  // True when some line of that level contains `fragment`.
  bool contains(LogLevel level, std::string_view fragment) const;
  std::size_t count(LogLevel level) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  int sinkId_ = 0;
  bool quiet_;
};

}  // namespace engine
