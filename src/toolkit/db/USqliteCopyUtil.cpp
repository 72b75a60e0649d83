// USqliteCopyUtil: reads the whole source (file or URL), then writes it durably: temporary
// file in the same folder, fsync, rename, fsync of the folder.
#include "toolkit/db/USqliteCopyUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/platform/RequestLoader.h"
#include "engine/world/World.h"
#include "sqlite/const/ConstDatabase.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {
namespace {

namespace fs = std::filesystem;

// Writes pBytes to pTarget through a synced temporary file renamed over it; the error text
// on failure (the temporary file is removed and pTarget is untouched).
std::optional<std::string> writeDurably(const fs::path& pTarget,
                                        const std::vector<std::uint8_t>& pBytes) {
  fs::path temp = pTarget;
  // Appending to the full path keeps the temporary file in the target's folder and so on the same
  // file system, which rename needs to replace the file in one step.
  temp += ".part";
  // O_TRUNC empties a temporary file left by an interrupted copy, so no old bytes remain behind
  // the new ones.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temp.string();
  std::size_t written = 0;
  // write may take fewer bytes than asked, so the loop continues from the count so far. An error
  // or a zero leaves the count short, which the size comparison below turns into a failure.
  while (written < pBytes.size()) {
    const ssize_t n = ::write(fd, pBytes.data() + written, pBytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  bool ok = written == pBytes.size();
  // The calls stand left of && so that fsync and close run even after a failed write; the
  // descriptor is released and a late error still counts.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return "cannot write " + temp.string();
  }
  // Has to follow the fsync: renaming first could, after a power cut, leave the final name on a
  // file whose contents never reached the disk.
  if (std::rename(temp.c_str(), pTarget.c_str()) != 0) {
    std::remove(temp.c_str());
    return "cannot replace " + pTarget.string();
  }
  // The rename is an entry in the folder, so the folder is synced too. A failure here is not
  // reported, as the new file is already in place.
  const int dir = ::open(pTarget.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

// Null means the file could not be opened or read; an empty file is a success with an empty
// vector.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& pFile) {
  std::ifstream in(pFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

void copyFailed(const std::string& pDbName, const std::string& pWhy) {
  ULog::e("USqliteCopyUtil", "[Error] USqliteCopyUtil.SqliteFileCopyOverwrite: " + pDbName +
                                 " was not installed (" + pWhy + "); the old state is kept");
}

}  // namespace

std::string USqliteCopyUtil::bindWritableDataFolder() {
  engine::World* world = engine::World::current();
  if (world == nullptr) return Sqlite::ConstDatabase::getWritableDataFolder();
  const std::string folder = world->platform().dataFolder().string();
  if (Sqlite::ConstDatabase::getWritableDataFolder() != folder) {
    Sqlite::ConstDatabase::setWritableDataFolder(folder);
  }
  return folder;
}

// Building the path also rebinds ConstDatabase's folder, so even IsDB_Exists and getDB_size can
// change it.
std::string USqliteCopyUtil::getInstalledPath(const std::string& dbName) {
  return bindWritableDataFolder() + "/" + dbName;
}

std::string USqliteCopyUtil::getSourcePath(const std::string& dbName) {
  engine::World* world = engine::World::current();
  if (world == nullptr) return "/" + dbName;
  const engine::Platform& platform = world->platform();
  if (std::optional<fs::path> found = platform.findAsset(dbName)) return found->string();
  return platform.assetsFolder().string() + "/" + dbName;
}

void USqliteCopyUtil::SqliteFileCopyOverwrite(const std::string& dbName) {
  engine::World* world = engine::World::current();
  if (world == nullptr) {
    copyFailed(dbName, "no world is running, so there is no data folder");
    return;
  }
  const std::string target = getInstalledPath(dbName);
  const std::string source = getSourcePath(dbName);

  std::vector<std::uint8_t> bytes;
  // Only a plain path can be checked on disk; a source containing :// goes to the request loader,
  // and its error text decides.
  if (source.find("://") == std::string::npos) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
      ULog::e("USqliteCopyUtil", "[Error] " + dbName +
                                     " does not exist in the read-only assets folder (" + source +
                                     "); copy it there");
      return;
    }
    std::optional<std::vector<std::uint8_t>> read = readFile(source);
    if (!read) return copyFailed(dbName, "cannot read " + source);
    bytes = std::move(*read);
  } else {
    engine::RequestResult result = engine::RequestLoader::load(source);
    if (!result.error.empty()) return copyFailed(dbName, result.error);
    bytes = std::move(result.bytes);
  }
  // Reached only with the whole source in memory, so a failed read creates neither the folder nor
  // a temporary file.
  if (!world->platform().ensureDataFolder()) {
    return copyFailed(dbName, "the data folder cannot be made");
  }
  if (std::optional<std::string> error = writeDurably(target, bytes)) copyFailed(dbName, *error);
}

bool USqliteCopyUtil::IsDB_Exists(const std::string& dbName) {
  std::error_code ec;
  return fs::is_regular_file(getInstalledPath(dbName), ec);
}

std::int64_t USqliteCopyUtil::getDB_size(const std::string& dbName) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(getInstalledPath(dbName), ec);
  // On failure file_size returns the largest unsigned value, which the cast would turn into -1,
  // hence the test of ec first.
  return ec ? 0 : static_cast<std::int64_t>(size);
}

bool USqliteCopyUtil::installWhenMissingOrEmpty(const std::string& dbName) {
  // Existence alone is not enough, since a file of 0 bytes exists but holds no catalogue.
  if (!IsDB_Exists(dbName) || getDB_size(dbName) == 0) {
    ULog::d("USqliteCopyUtil.SqliteFileCopyOverwrite");
    SqliteFileCopyOverwrite(dbName);
  }
  // Checked afresh because the copy returns nothing and only logs its errors. An empty packaged
  // file copies without an error yet still gives false here.
  return IsDB_Exists(dbName) && getDB_size(dbName) > 0;
}

}  // namespace Assets::Scripts::UUtility
