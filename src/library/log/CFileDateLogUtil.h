// The dated log writer: a line for "F/N" goes, stamped "yyyy-MM-dd HH:mm:ss ", into
// F/yyyy-MM/MMdd/N (a folder per month, a sub-folder per day). Time comes from CClock, so
// tests can step to the next day or month. The engine-side ULog/UDebug and the SQLite
// error log write through it. Failures never raise: one error line on the standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/value/CDateTime.h"

namespace Assets::Scripts::CUtility {

class CFileDateLogUtil {
 public:
  // Appends one dated line; true when it was written.
  static bool tryLogToDateFolder(std::string_view pFilePath, std::string_view pStrLog);

  // The dated target of pFilePath at pNow; nullopt when pFilePath has no folder or no
  // file name (a bare name would land at the root of the file system).
  static std::optional<std::string> datedPath(std::string_view pFilePath, const CDateTime& pNow);
  // "yyyy-MM-dd HH:mm:ss " + pStrLog + "\r\n".
  static std::string datedLine(std::string_view pStrLog, const CDateTime& pNow);
};

// The same writer under its other name.
class CFileLogUtil {
 public:
  static bool tryLogToPath(std::string_view pFilePath, std::string_view pStrLog) {
    return CFileDateLogUtil::tryLogToDateFolder(pFilePath, pStrLog);
  }
};

}  // namespace Assets::Scripts::CUtility
