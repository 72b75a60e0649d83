// Platform facts on Linux (and other POSIX desktops).
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool validDeviceId(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? id[i] != '-'
             : !(std::isdigit(static_cast<unsigned char>(id[i])) ||
                 (id[i] >= 'A' && id[i] <= 'F'))) {
      return false;
    }
  }
  return true;
}

std::string randomDeviceId() {
  std::random_device source;
  static const char* hex = "0123456789ABCDEF";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id.push_back('-');
    id.push_back(hex[source() & 0xF]);
  }
  id[14] = '4';                        // random (version 4) identifier
  id[19] = hex[8 + (source() & 0x3)];  // variant bits 10xx
  return id;
}

// Writes the file next to its final place, syncs it, then renames it over: readers see the
// old file or the whole new one.
bool writeDurably(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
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
  return "LinuxPlayer";
}

std::filesystem::path Platform::defaultDataFolder() {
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
  return !ec;
}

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

const std::string& Platform::deviceUniqueIdentifier() {
  if (!deviceId_.empty()) return deviceId_;
  const std::filesystem::path file = dataFolder_ / kDeviceIdFile;
  std::ifstream in(file);
  std::string stored;
  if (in && std::getline(in, stored) && validDeviceId(stored)) {
    deviceId_ = stored;
    return deviceId_;
  }
  if (in)
    Log::warning("the device identifier in '" + file.string() + "' is malformed; making a new one");
  deviceId_ = randomDeviceId();
  if (!ensureDataFolder() || !writeDurably(file, deviceId_ + "\n")) {
    Log::warning("cannot keep the device identifier in '" + file.string() +
                 "'; it lasts this run only");
  }
  return deviceId_;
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
    if (destination == "00000000" && iface != "lo")
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

}  // namespace engine
