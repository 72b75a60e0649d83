// The engine's log plus an optional copy of each line in a dated file below the writable
// data folder: F/yyyy-MM/MMdd/N for "/Log/Log.txt", "/LogStep/LogStep.txt", ... (through
// CFileDateLogUtil, so tests step the day on CClock). A folder that cannot be written turns
// the file copies off with one warning; the game never notices.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace Assets::Scripts::UUtility {

class UDebug {
 public:
  UDebug() = delete;

  static void Log(std::string_view pStr, bool pIsLogToFile = false);
  static void LogStep(std::string_view pStr, bool pIsLogToFile = false);
  static void LogWarning(std::string_view pStr, bool pIsLogToFile = false);
  static void LogError(std::string_view pStr, bool pIsLogToFile = false);
  // Info level; the file is "/Log" + name + "/Log" + name + ".txt".
  static void LogToSpecifyName(std::string_view pStr, std::string_view pSpecifyName,
                               bool pIsLogToFile = false);

  // The folder the dated files go below: the one set here, else the current world's
  // writable data folder. Setting it (or clearing it with nullopt) turns file copies back
  // on after a failure.
  static void setLogBaseFolder(std::optional<std::string> pFolder);
  // Empty when there is neither a folder set nor a world.
  static std::string getLogBaseFolder();

 private:
  static void write(engine::LogLevel pLevel, std::string_view pRelativePath, std::string_view pStr,
                    bool pIsLogToFile);
  static void subLogToFile(std::string_view pRelativePath, std::string_view pStr);
};

}  // namespace Assets::Scripts::UUtility
