// Platform facts on Linux (and other POSIX desktops).
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Answers questions about the host: where data and assets lie, which platform this is, whether a
// network route exists, and which identifier the device has. The identifier takes most of the
// code: it is read from a file in the data folder, or made at random and stored there, then cached
// in deviceId_. Files are written to a synced temporary first and then put in place under their
// real name, so a reader does not meet half an identifier. Creating refuses to replace an existing
// file, while restoring a known identifier overwrites it.
std::string randomDeviceId() {
  std::random_device source;
  static const char* hex = "0123456789ABCDEF";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    // i counts digits, not characters, so the dashes land at string positions 8, 13, 18 and 23,
    // the ones parseDeviceIdentifier checks. 32 digits and 4 dashes make 36 characters.
    if (i == 8 || i == 12 || i == 16 || i == 20) id.push_back('-');
    id.push_back(hex[source() & 0xF]);
  }
  id[14] = '4';                        // random (version 4) identifier
  // 8 plus 0 to 3 picks one of 8, 9, A or B.
  id[19] = hex[8 + (source() & 0x3)];  // variant bits 10xx
  return id;
}

// A temporary name beside `file` that no other process uses.
std::filesystem::path uniqueTemporary(const std::filesystem::path& file) {
  // The name stays in the same folder because link and rename work only within one file system.
  // For process 4711 the suffix looks like ".4711-123456.tmp".
  std::filesystem::path temp = file;
  temp += '.' + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + ".tmp";
  return temp;
}

// Writes `content` to a new file `temp` and syncs it.
bool writeSynced(const std::filesystem::path& temp, const std::string& content) {
  // O_EXCL makes the open fail if the name is taken, so another writer's temporary is never
  // overwritten.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  // The call stands before "&& ok" so that it runs even after a failed write; the same order below
  // makes sure the descriptor is closed.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

// Syncing the folder makes the new name itself durable, not just the file's content. It is best
// effort: a failure is not reported.
void syncFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

enum class Created { Created, Exists, Failed };

// Puts `content` at `file` only when no file is there: a synced temporary file linked into
// place (link never replaces), so readers and racing writers see no file or a whole one.
Created createDurably(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path temp = uniqueTemporary(file);
  if (!writeSynced(temp, content)) return Created::Failed;
  int linked = ::link(temp.c_str(), file.c_str());
  // Saved at once, because the calls that follow may overwrite errno.
  int error = errno;
  if (linked != 0 && error != EEXIST && error != ENOENT) {
    // a file system without hard links (the browser's in-memory one, where this process is
    // the only writer): move the temporary file into place when nothing is there yet
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
      error = EEXIST;
    } else {
      linked = std::rename(temp.c_str(), file.c_str());
      error = errno;
    }
  }
  // After a link this drops the second name and leaves the file; after a successful rename the
  // temporary is already gone and the call does nothing.
  std::remove(temp.c_str());
  if (linked != 0) return error == EEXIST ? Created::Exists : Created::Failed;
  syncFolder(file.parent_path());
  return Created::Created;
}

// Replaces `file` by `content`: a synced temporary file renamed over it.
bool replaceDurably(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path temp = uniqueTemporary(file);
  if (!writeSynced(temp, content)) return false;
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

std::optional<std::string> readDeviceIdFile(const std::filesystem::path& file, bool& exists) {
  std::ifstream in(file);
  // Taken before getline, whose failure would also turn the stream false. An empty file thus gives
  // exists = true with no identifier, a missing one false.
  exists = static_cast<bool>(in);
  std::string text;
  if (!in || !std::getline(in, text)) return std::nullopt;
  return Platform::parseDeviceIdentifier(text);
}

PlatformKind hostKind() {
#if defined(_WIN32)
  return PlatformKind::WindowsPlayer;
#elif defined(__APPLE__)
  return PlatformKind::OSXPlayer;
#else
  return PlatformKind::LinuxPlayer;
#endif
}

}  // namespace

const char* platformKindName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::LinuxPlayer:
      return "LinuxPlayer";
    case PlatformKind::WindowsPlayer:
      return "WindowsPlayer";
    case PlatformKind::OSXPlayer:
      return "OSXPlayer";
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::IPhonePlayer:
      return "IPhonePlayer";
    case PlatformKind::WindowsEditor:
      return "WindowsEditor";
  }
  // Reached only by a value outside the enumerators. Having no default label lets the compiler
  // warn when a new kind is not handled.
  return "LinuxPlayer";
}

std::filesystem::path Platform::defaultDataFolder() {
  // A relative XDG_DATA_HOME is ignored: "data" falls through to HOME, while "/data" gives
  // /data/animal-swap.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "animal-swap";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "animal-swap";
  }
  return std::filesystem::current_path() / "animal-swap-data";
}

Platform::Platform(std::filesystem::path dataFolder, std::vector<std::filesystem::path> assetRoots)
    : dataFolder_(dataFolder.empty() ? defaultDataFolder() : std::move(dataFolder)),
      assetRoots_(std::move(assetRoots)),
      kind_(hostKind()) {}

bool Platform::ensureDataFolder() const {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  if (ec)
    Log::error("cannot create the data folder '" + dataFolder_.string() + "': " + ec.message());
  // The error code decides, since create_directories returns false without an error when the
  // folder is already there.
  return !ec;
}

// Roots are tried in order, so an earlier one hides the same file in a later one. `relative` must
// not start with a slash: joining an absolute path would discard the root.
std::optional<std::filesystem::path> Platform::findAsset(std::string_view relative) const {
  std::error_code ec;
  for (const auto& root : assetRoots_) {
    std::filesystem::path candidate = root / relative;
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path Platform::assetsFolder() const {
  return assetRoots_.empty() ? std::filesystem::path() : assetRoots_.front();
}

// Trims white space, such as the newline stored after the identifier, and returns it in upper
// case, so that two spellings of one identifier compare equal.
std::optional<std::string> Platform::parseDeviceIdentifier(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  if (text.size() != 36) return std::nullopt;
  std::string id;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const auto c = static_cast<unsigned char>(text[i]);
    if (dash ? c != '-' : !std::isxdigit(c)) return std::nullopt;
    id.push_back(static_cast<char>(std::toupper(c)));
  }
  return id;
}

// The reference is to deviceId_ itself, so a later adoptDeviceIdentifier changes what the caller
// reads through it.
const std::string& Platform::deviceUniqueIdentifier() {
  if (!deviceId_.empty()) return deviceId_;
  const std::filesystem::path file = dataFolder_ / kDeviceIdFile;
  for (int attempt = 0; attempt < 3; ++attempt) {
    bool exists = false;
    if (std::optional<std::string> stored = readDeviceIdFile(file, exists)) {
      deviceId_ = *stored;
      return deviceId_;
    }
    // The malformed file has to move away because createDurably never replaces one. If the move
    // fails, creation reports Exists and the next attempt starts over.
    if (exists) {
      std::filesystem::path aside = file;
      aside += ".unreadable";
      Log::warning("the device identifier in '" + file.string() + "' is malformed; kept as '" +
                   aside.string() + "'");
      std::error_code ec;
      std::filesystem::rename(file, aside, ec);
    }
    const std::string made = randomDeviceId();
    const Created created = ensureDataFolder() ? createDurably(file, made + "\n") : Created::Failed;
    if (created == Created::Failed) {
      Log::warning("cannot keep the device identifier in '" + file.string() +
                   "'; it lasts this run only");
      deviceId_ = made;
      return deviceId_;
    }
    if (created == Created::Created) {
      deviceId_ = made;
      return deviceId_;
    }
    // Another first start made it a moment ago: read theirs.
  }
  // Three attempts each found a file in the way but got no identifier from it; this one is not
  // stored and lasts for this run.
  deviceId_ = randomDeviceId();
  return deviceId_;
}

bool Platform::adoptDeviceIdentifier(std::string_view id) {
  const std::optional<std::string> parsed = parseDeviceIdentifier(id);
  if (!parsed) return false;
  const std::filesystem::path file = dataFolder_ / kDeviceIdFile;
  bool exists = false;
  // A missing or malformed file reads as nullopt and so differs from `parsed`; a file that differs
  // only in letter case counts as equal and is left alone.
  if (readDeviceIdFile(file, exists) != parsed) {
    Log::warning("the device identifier file '" + file.string() +
                 "' was lost or changed; it is restored from the preferences store");
    if (!ensureDataFolder() || !replaceDurably(file, *parsed + "\n"))
      Log::warning("cannot restore the device identifier in '" + file.string() + "'");
  }
  // Adopted even when the file could not be written: false is returned only for a malformed `id`.
  deviceId_ = *parsed;
  return true;
}

NetworkReachability Platform::reachability() const {
  if (reachabilityOverride_) return *reachabilityOverride_;
  // /proc/net/route: a row with destination 00000000 is a default route.
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    fields >> iface >> destination;
    // A row beginning "eth0 00000000" counts, one for the loopback does not. If the table cannot
    // be opened, the loop body never runs and the answer is NotReachable.
    if (destination == "00000000" && iface != "lo")
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

}  // namespace engine
