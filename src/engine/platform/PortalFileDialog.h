// The desktop portal's file chooser (org.freedesktop.portal.FileChooser on the session bus,
// through sd-bus): the desktop shows its own dialog, also to programs in a sandbox. Runs on
// the file chooser's thread, which it holds until the dialog has closed.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileChooser.h"

namespace engine {

class PortalFileDialog {
 public:
  static constexpr const char* kService = "org.freedesktop.portal.Desktop";

  // The session bus of this login: DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in
  // XDG_RUNTIME_DIR; empty when there is neither.
  static std::string sessionBusAddress();
  // Whether the portal answers (or can be started) on the bus at `busAddress`.
  static bool reachable(const std::string& busAddress);
  // Shows the dialog and waits for it; none when the portal cannot be reached (or refused
  // the request), so that another dialog can be tried. `closing` set ends the dialog.
  static std::optional<FileChooserOutcome> run(const std::string& busAddress,
                                               const FileChooserRequest& request,
                                               const std::atomic<bool>& closing);
  // The local path of a "file://" URI, its %XX escapes decoded; empty for any other URI.
  static std::string pathOfUri(std::string_view uri);
};

}  // namespace engine
