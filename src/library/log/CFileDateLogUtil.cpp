// Dated folders and stamped lines for the log files.
#include "library/log/CFileDateLogUtil.h"

#include "library/convert/CDateTimeText.h"
#include "library/log/CFileUtil.h"
#include "library/log/CLog.h"
#include "library/text/CStringUtil.h"
#include "library/value/CClock.h"

namespace Assets::Scripts::CUtility {

// Turns a plain log path into a dated one and appends one stamped line there. tryLogToDateFolder()
// derives the path first, then creates its folder, then appends, and reports a failure of any step
// through CLog instead of to the caller's error handling.
std::optional<std::string> CFileDateLogUtil::datedPath(std::string_view pFilePath,
                                                       const CDateTime& pNow) {
  const std::string folder = CStringUtil::getFolderPath(pFilePath);
  const std::string name = CStringUtil::getFileName(pFilePath);
  if (folder.empty() || name.empty()) return std::nullopt;
  std::string path = folder;
  path += '/';
  CDateTimeText::formatTo(path, pNow, "yyyy-MM/MMdd");
  path += '/';
  path += name;
  return path;
}

std::string CFileDateLogUtil::datedLine(std::string_view pStrLog, const CDateTime& pNow) {
  std::string line;
  // The stamp takes 20 bytes and the line end 2.
  line.reserve(pStrLog.size() + 22);
  CDateTimeText::formatTo(line, pNow, "yyyy-MM-dd HH:mm:ss ");
  line.append(pStrLog);
  line += "\r\n";
  return line;
}

bool CFileDateLogUtil::tryLogToDateFolder(std::string_view pFilePath, std::string_view pStrLog) {
  const auto path = datedPath(pFilePath, CClock::now());
  if (!path) {
    CLog::e("[Error] CFileDateLogUtil.tryLogToDateFolder: the log path '" + std::string(pFilePath) +
            "' has no folder or no file name");
    return false;
  }
  std::string error;
  // The order matters: appendRaw() creates no folder, and || skips it when ensureFolder() has
  // failed, so error describes the step that failed.
  if (!CFileUtil::ensureFolder(CStringUtil::getFolderPath(*path), &error) ||
      !CFileUtil::appendRaw(*path, datedLine(pStrLog, CClock::now()), &error)) {
    CLog::e("[Error] CFileDateLogUtil.tryLogToDateFolder: " + error);
    return false;
  }
  return true;
}

}  // namespace Assets::Scripts::CUtility
