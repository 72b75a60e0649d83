// The program's log file: every line the engine logs, at every level, goes to animal-swap.log
// in the data folder, rewritten at each start so that it never grows without end. The
// terminal shows only warnings and errors unless --verbose asks for the info lines too.
#pragma once

#include <filesystem>
#include <fstream>

namespace app {

class LogFile {
 public:
  static constexpr const char* kFileName = "animal-swap.log";

  // A folder that cannot be written gives one warning and no file; the game runs on.
  explicit LogFile(const std::filesystem::path& dataFolder);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  std::ofstream out_;
  int sinkId_ = 0;
};

}  // namespace app
