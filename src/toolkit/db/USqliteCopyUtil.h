// Installs the packaged catalogue into the writable data folder, where the SQLite helper can
// open it by path: the read-only assets folder may be a plain directory or a URL into the
// app package ("://"). The copy goes to a temporary file beside the installed one, is synced,
// then renamed over it, so an interrupted copy never leaves a partial catalogue behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scripts::UUtility {

class USqliteCopyUtil {
 public:
  USqliteCopyUtil() = delete;

  // Copies the packaged file over the installed copy. A missing source, a failed read or a
  // failed write logs one error naming the file and leaves the installed copy as it was.
  static void SqliteFileCopyOverwrite(const std::string& dbName);
  // Whether a file exists at the installed-copy path.
  static bool IsDB_Exists(const std::string& dbName);
  // The installed copy's size in bytes; 0 when it cannot be read (also for a missing file).
  static std::int64_t getDB_size(const std::string& dbName);

  // The start-up rule: when the installed copy is missing or empty, logs
  // "USqliteCopyUtil.SqliteFileCopyOverwrite" and installs it. A copy of one byte or more is
  // never replaced. True when a non-empty copy is there afterwards.
  static bool installWhenMissingOrEmpty(const std::string& dbName);

  // The current world's writable data folder (which is also handed to ConstDatabase, so that
  // the connection string names the installed copy); ConstDatabase's folder when no world
  // is running.
  static std::string bindWritableDataFolder();
  // Writable data folder + "/" + dbName.
  static std::string getInstalledPath(const std::string& dbName);
  // The first assets root holding dbName, else the assets folder + "/" + dbName (a URL when
  // the assets folder is one).
  static std::string getSourcePath(const std::string& dbName);
};

}  // namespace Assets::Scripts::UUtility
