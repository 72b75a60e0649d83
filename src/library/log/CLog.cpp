// CLog's writers and the capture hook.
#include "library/log/CLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Assets::Scripts::CUtility {

namespace {

// Sends each log line either to a standard stream or to the capture active at that moment. All
// writers end in line(), which holds one process-wide mutex while it picks the target and writes,
// so lines from several threads do not mix. Captures nest: each remembers the one it replaced and
// restores it when destroyed.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

// Returns a reference so that captures can replace the pointer; callers hold logMutex().
CLogCapture*& activeCapture() {
  static CLogCapture* c = nullptr;
  return c;
}

std::string demangle(const char* pName) {
  int status = 0;
  // The demangled name is allocated with malloc(), hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(pName, nullptr, nullptr, &status),
                                           std::free);
  return status == 0 && p ? std::string(p.get()) : std::string(pName);
}

}  // namespace

void CLog::line(Stream pStream, std::string_view pText) {
  std::lock_guard lock(logMutex());
  if (CLogCapture* c = activeCapture()) {
    // Takes the capture's mMutex while logMutex() is held, so code holding mMutex must not log.
    c->add(pStream, pText);
    return;
  }
  std::FILE* f = pStream == Stream::Out ? stdout : stderr;
  // Written by length, since a string_view need not end in a zero byte.
  std::fwrite(pText.data(), 1, pText.size(), f);
  std::fputc('\n', f);
  std::fflush(f);
}

void CLog::d(std::string_view str) { line(Stream::Out, str); }
void CLog::d(std::int32_t pInt) { line(Stream::Out, std::to_string(pInt)); }
void CLog::d(std::int64_t pLong) { line(Stream::Out, std::to_string(pLong)); }
void CLog::w(std::string_view str) { line(Stream::Out, str); }
void CLog::w(const std::exception& e) { line(Stream::Out, errorText(e)); }
void CLog::e(std::string_view str) { line(Stream::Err, str); }
void CLog::e(const std::exception& e) { line(Stream::Err, errorText(e)); }

void CLog::ec(std::string_view pCategory, std::string_view pStr) {
  std::string s;
  s.reserve(pCategory.size() + pStr.size() + 3);
  s.append("[").append(pCategory).append("] ").append(pStr);
  line(Stream::Err, s);
}

std::string CLog::errorText(const std::exception& e) {
  // typeid on the reference gives the thrown object's dynamic type, not std::exception.
  return demangle(typeid(e).name()) + ": " + e.what();
}

CLogCapture::CLogCapture() {
  std::lock_guard lock(logMutex());
  mPrevious = activeCapture();
  activeCapture() = this;
}

CLogCapture::~CLogCapture() {
  std::lock_guard lock(logMutex());
  // Restores only while this capture is the active one, so nested captures must end in reverse
  // order of creation.
  if (activeCapture() == this) activeCapture() = mPrevious;
}

void CLogCapture::add(CLog::Stream pStream, std::string_view pText) {
  std::lock_guard lock(mMutex);
  mLines.push_back({pStream, std::string(pText)});
}

// A null pStream selects both streams; the lines keep their logging order and are copied under the
// lock.
std::vector<std::string> CLogCapture::lines(const CLog::Stream* pStream) const {
  std::lock_guard lock(mMutex);
  std::vector<std::string> r;
  for (const auto& l : mLines)
    if (!pStream || l.stream == *pStream) r.push_back(l.text);
  return r;
}

std::vector<std::string> CLogCapture::out() const {
  const auto s = CLog::Stream::Out;
  return lines(&s);
}

std::vector<std::string> CLogCapture::err() const {
  const auto s = CLog::Stream::Err;
  return lines(&s);
}

std::vector<std::string> CLogCapture::all() const { return lines(nullptr); }

void CLogCapture::clear() {
  std::lock_guard lock(mMutex);
  mLines.clear();
}

}  // namespace Assets::Scripts::CUtility
