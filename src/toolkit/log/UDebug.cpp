// UDebug: engine log first, then the dated file. The first failed file write (or a missing
// base folder) logs one warning and turns file copies off while that folder stays the base,
// so a read-only data folder costs one line, not one per log call.
#include "toolkit/log/UDebug.h"

#include "engine/world/World.h"
#include "library/log/CFileDateLogUtil.h"

namespace Assets::Scripts::UUtility {
namespace {

struct FileState {
  std::mutex mutex;
  std::optional<std::string> baseFolder;
  std::optional<std::string> failedBase;  // file copies are off while this is the base
};

FileState& fileState() {
  static FileState state;
  return state;
}

std::string currentBaseFolder(const FileState& pState) {
  if (pState.baseFolder) return *pState.baseFolder;
  if (engine::World* world = engine::World::current()) {
    return world->platform().dataFolder().string();
  }
  return {};
}

}  // namespace

void UDebug::Log(std::string_view pStr, bool pIsLogToFile) {
  write(engine::LogLevel::Info, "/Log/Log.txt", pStr, pIsLogToFile);
}

void UDebug::LogStep(std::string_view pStr, bool pIsLogToFile) {
  write(engine::LogLevel::Info, "/LogStep/LogStep.txt", pStr, pIsLogToFile);
}

void UDebug::LogWarning(std::string_view pStr, bool pIsLogToFile) {
  write(engine::LogLevel::Warning, "/LogWarning/LogWarning.txt", pStr, pIsLogToFile);
}

void UDebug::LogError(std::string_view pStr, bool pIsLogToFile) {
  write(engine::LogLevel::Error, "/LogError/LogError.txt", pStr, pIsLogToFile);
}

void UDebug::LogToSpecifyName(std::string_view pStr, std::string_view pSpecifyName,
                              bool pIsLogToFile) {
  const std::string name(pSpecifyName);
  write(engine::LogLevel::Info, "/Log" + name + "/Log" + name + ".txt", pStr, pIsLogToFile);
}

void UDebug::setLogBaseFolder(std::optional<std::string> pFolder) {
  FileState& state = fileState();
  std::lock_guard lock(state.mutex);
  state.baseFolder = std::move(pFolder);
  state.failedBase.reset();
}

std::string UDebug::getLogBaseFolder() {
  FileState& state = fileState();
  std::lock_guard lock(state.mutex);
  return currentBaseFolder(state);
}

void UDebug::write(engine::LogLevel pLevel, std::string_view pRelativePath, std::string_view pStr,
                   bool pIsLogToFile) {
  engine::Log::write(pLevel, pStr);
  if (pIsLogToFile) subLogToFile(pRelativePath, pStr);
}

void UDebug::subLogToFile(std::string_view pRelativePath, std::string_view pStr) {
  FileState& state = fileState();
  std::unique_lock lock(state.mutex);
  const std::string base = currentBaseFolder(state);
  if (state.failedBase == base) return;
  // An empty base would put the files at the root of the file system.
  if (!base.empty() &&
      CUtility::CFileDateLogUtil::tryLogToDateFolder(base + std::string(pRelativePath), pStr)) {
    return;
  }
  state.failedBase = base;
  lock.unlock();
  engine::Log::warning(base.empty() ? std::string("UDebug: no data folder to keep log files in; "
                                                  "lines go to the engine's log only")
                                    : "UDebug: cannot write log files below '" + base +
                                          "'; lines go to the engine's log only");
}

}  // namespace Assets::Scripts::UUtility
