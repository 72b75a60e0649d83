// The engine's log: standard error plus registered sinks, under one lock.
#include "engine/log/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Everything here is read and written with the mutex held.
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  // A count rather than a flag, so overlapping quiet captures keep standard error silent until the
  // last one ends.
  int quietCount = 0;
  bool stderrEnabled = true;
  LogLevel stderrLevel = LogLevel::Info;
};

// A function-local static exists from its first use, so logging also works while other globals are
// being constructed.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

// Set while this thread runs the sinks: a sink that logs (say, about a failed file write)
// gets its line on standard error only, instead of a deadlock or an endless loop.
thread_local bool tInSink = false;

void Log::write(LogLevel level, std::string_view message) {
  // A string_view need not end in a null byte, which %s requires, and sinks take a std::string.
  const std::string text(message);
  if (tInSink) {
    std::fprintf(stderr, "%s: %s\n", logLevelName(level), text.c_str());
    return;
  }
  LogState& s = state();
  // Held while the sinks run, so they are called by one thread at a time. A sink must not add or
  // remove sinks, since that takes the same lock.
  std::lock_guard lock(s.mutex);
  // Quiet captures and the level limit affect standard error only; the sinks get every message.
  if (s.stderrEnabled && s.quietCount == 0 && level >= s.stderrLevel) {
    std::fprintf(stderr, "%s: %s\n", logLevelName(level), text.c_str());
  }
  tInSink = true;
  for (auto& [id, sink] : s.sinks) {
    // A throwing sink must not keep the later ones from the message or leave tInSink set.
    try {
      sink(level, text);
    } catch (...) {
      std::fprintf(stderr, "error: a log sink failed\n");
    }
  }
  tInSink = false;
}

// Ids are not reused, so removing an old one cannot hit a newer sink.
int Log::addSink(Sink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  const int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::setStderrEnabled(bool enabled) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

void Log::setStderrLevel(LogLevel least) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = least;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  // The sink holds this object's address, so the capture has to stay in place while registered.
  // Its own mutex is needed because messages may arrive from other threads during a read.
  sinkId_ = Log::addSink([this](LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, message});
  });
  if (quiet_) {
    std::lock_guard lock(state().mutex);
    ++state().quietCount;
  }
}

LogCapture::~LogCapture() {
  // Waits for a write in progress, so no sink call can reach the entries once they are being
  // destroyed.
  Log::removeSink(sinkId_);
  if (quiet_) {
    std::lock_guard lock(state().mutex);
    --state().quietCount;
  }
}

// Returns a copy, which the caller can walk through while other threads go on logging.
std::vector<LogEntry> LogCapture::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const LogEntry& e : entries_) {
    if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const LogEntry& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
