// The engine-free log: one line per call, d and w on the standard output, e and ec on the
// standard error. Lines are written whole even from several threads. CLogCapture lets a
// test (or a tool) take the lines instead of the streams.
#pragma once

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility {

class CLog {
 public:
  enum class Stream { Out, Err };

  static void d(std::string_view str);
  static void d(std::int32_t pInt);
  static void d(std::int64_t pLong);
  static void w(std::string_view str);
  static void w(const std::exception& e);
  static void e(std::string_view str);
  static void e(const std::exception& e);
  static void ec(std::string_view pCategory, std::string_view pStr);

  // The text form of an error: its type name, ": ", its message.
  static std::string errorText(const std::exception& e);
  // Writes one line to a stream (or the active capture).
  static void line(Stream pStream, std::string_view pText);
};

// While alive, every CLog line goes into this object instead of the streams. Captures nest:
// the innermost one receives the lines, and the previous one is restored on destruction.
class CLogCapture {
 public:
  CLogCapture();
  ~CLogCapture();
  CLogCapture(const CLogCapture&) = delete;
  CLogCapture& operator=(const CLogCapture&) = delete;

  std::vector<std::string> out() const;
  std::vector<std::string> err() const;
  // Every captured line of both streams, in the order written.
  std::vector<std::string> all() const;
  void clear();

 private:
  friend class CLog;
  void add(CLog::Stream pStream, std::string_view pText);
  std::vector<std::string> lines(const CLog::Stream* pStream) const;  // null: every line

  struct Line {
    CLog::Stream stream;
    std::string text;
  };
  mutable std::mutex mMutex;
  std::vector<Line> mLines;
  CLogCapture* mPrevious = nullptr;
};

}  // namespace Assets::Scripts::CUtility
