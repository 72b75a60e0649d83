// Application and platform checks on the current world's screen and platform facts.
#include "toolkit/lookup/UApp.h"

#include <cmath>
#include <cstdint>

#include "engine/world/World.h"
#include "toolkit/lookup/UPlatformUtil.h"

namespace Assets::Scripts::UUtility {

// Asks the current world about its screen, platform and network, and passes on the request to
// quit. Each function fetches the world anew; without one, quitting does nothing and the checks
// answer false, so false can also mean that no world is running.
void UApp::quitGame() {
  if (engine::World* world = engine::World::current()) world->requestQuit();
}

bool UApp::checkIsTabletDevice() {
  engine::World* world = engine::World::current();
  if (!world) return false;
  const std::int32_t w = world->screen().width();
  const std::int32_t h = world->screen().height();
  // The pixel diagonal over the dots per inch gives inches: 2048 x 1536 at 320 dpi is 2560 / 320 =
  // 8.0, which just counts as a tablet.
  const float diagonal = std::sqrt(static_cast<float>(w * w + h * h)) / world->screen().dpi();
  return diagonal >= kTabletDiagonalInches;
}

bool UApp::checkIsAndroidOrIOS() {
  engine::World* world = engine::World::current();
  if (!world) return false;
  const engine::PlatformKind kind = world->platform().kind();
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::IPhonePlayer;
}

bool UApp::checkIsPcOrEditor() {
  engine::World* world = engine::World::current();
  if (!world) return false;
  switch (world->platform().kind()) {
    case engine::PlatformKind::LinuxPlayer:
    case engine::PlatformKind::WindowsPlayer:
    case engine::PlatformKind::OSXPlayer:
    case engine::PlatformKind::WindowsEditor:
      return true;
    case engine::PlatformKind::Android:
    case engine::PlatformKind::IPhonePlayer:
      return false;
  }
  return false;
}

bool UPlatformUtil::checkIsHaveInternet() {
  engine::World* world = engine::World::current();
  // Any reachability other than NotReachable counts as internet, whatever the kind of connection.
  return world && world->platform().reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace Assets::Scripts::UUtility
