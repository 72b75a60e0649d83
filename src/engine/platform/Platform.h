// Facts about the machine the game runs on: the writable data folder, the read-only asset
// folders, a device identifier made at random on first run and kept in the data folder (it
// is never a hardware serial), the platform kind, network reachability, and the player's
// request to quit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PlatformKind {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  Android,
  IPhonePlayer,
  WindowsEditor
};
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

const char* platformKindName(PlatformKind kind);

class Platform {
 public:
  static constexpr const char* kDeviceIdFile = "device-id";

  // $XDG_DATA_HOME/animal-swap, else $HOME/.local/share/animal-swap.
  static std::filesystem::path defaultDataFolder();

  Platform(std::filesystem::path dataFolder, std::vector<std::filesystem::path> assetRoots);

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // Creates the data folder when missing; false (logged) when it cannot.
  bool ensureDataFolder() const;
  const std::vector<std::filesystem::path>& assetRoots() const { return assetRoots_; }
  // The first asset root holding `relative`; none when no root does.
  std::optional<std::filesystem::path> findAsset(std::string_view relative) const;
  // The folder assets are read from: the first root (empty when there is none).
  std::filesystem::path assetsFolder() const;

  // 36 characters, 8-4-4-4-12 upper-case hexadecimal; the same for every run of this
  // installation. Made on first use; if the data folder cannot hold it, it lasts this run.
  const std::string& deviceUniqueIdentifier();

  PlatformKind kind() const { return kind_; }
  void setKind(PlatformKind kind) { kind_ = kind; }  // tests and ports
  // Whether a network is reachable: a default route on a non-loopback interface.
  NetworkReachability reachability() const;
  void setReachabilityOverride(std::optional<NetworkReachability> value) {
    reachabilityOverride_ = value;
  }

 private:
  std::filesystem::path dataFolder_;
  std::vector<std::filesystem::path> assetRoots_;
  std::string deviceId_;
  PlatformKind kind_;
  std::optional<NetworkReachability> reachabilityOverride_;
};

}  // namespace engine
