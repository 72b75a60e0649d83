// LogFile: one engine log sink writing "level: message" lines, flushed one by one so that a
// killed run keeps what it logged.
#include "app/LogFile.h"

#include <system_error>

#include "engine/log/Log.h"

namespace app {

LogFile::LogFile(const std::filesystem::path& dataFolder) {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  out_.open(dataFolder / kFileName, std::ios::trunc);
  if (!out_) {
    engine::Log::warning("cannot write the log file in '" + dataFolder.string() + "'");
    return;
  }
  sinkId_ = engine::Log::addSink([this](engine::LogLevel level, const std::string& message) {
    out_ << engine::logLevelName(level) << ": " << message << std::endl;
  });
}

LogFile::~LogFile() {
  if (sinkId_ != 0) engine::Log::removeSink(sinkId_);
}

}  // namespace app
