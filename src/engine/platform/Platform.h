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
  // installation. Read from the file (in any letter case), else made on first use in one
  // atomic creation, so first starts at the same moment agree on it; a malformed file is
  // kept aside, never overwritten. If the data folder cannot hold it, it lasts this run.
  const std::string& deviceUniqueIdentifier();
  // Takes `id` (from the copy the preferences store keeps) as this installation's
  // identifier and writes the file when it holds something else; false for a malformed id.
  bool adoptDeviceIdentifier(std::string_view id);
  // The identifier in `text` (surrounding blanks ignored, any letter case) upper-cased; none
  // when it is not one.
  static std::optional<std::string> parseDeviceIdentifier(std::string_view text);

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
