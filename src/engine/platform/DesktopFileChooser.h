// The desktop's file chooser: the desktop portal's dialog when the session bus has one, else
// zenity's, run as a child process. A thread of its own shows the dialog and waits for it, so
// the main loop runs on while the player picks, and the loop's wait for events is ended when
// the dialog closes. Closing the chooser closes a dialog still showing.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/FileChooser.h"

namespace engine {

class DesktopFileChooser : public FileChooser {
 public:
  static constexpr const char* kProgram = "zenity";

  // `searchPath`: the folders zenity is looked for in, as PATH lists them; `busAddress`: the
  // session bus the portal is asked on (empty: none); `wakeLoop`: called on the dialog's
  // thread once it closed (may be empty).
  DesktopFileChooser(std::string searchPath, std::string busAddress,
                     std::function<void()> wakeLoop = {});
  ~DesktopFileChooser() override;
  DesktopFileChooser(const DesktopFileChooser&) = delete;
  DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

  // Asks the bus whether a portal is there, when zenity is not.
  bool canOpen() const override;
  bool open(const FileChooserRequest& request) override;
  bool isOpen() const override;
  std::optional<FileChooserOutcome> takeOutcome() override;

  // zenity's arguments for `request`: several files, one path per line.
  static std::vector<std::string> arguments(const FileChooserRequest& request);
  // The paths in zenity's answer, one per line (blank lines skipped).
  static std::vector<std::string> parseAnswer(std::string_view answer);

 private:
  std::optional<std::filesystem::path> program() const;
  // On the dialog's thread: the portal's dialog, else zenity's; keeps the outcome.
  void showDialog(FileChooserRequest request);
  FileChooserOutcome runZenity(const std::filesystem::path& program,
                               const FileChooserRequest& request);
  void finish(FileChooserOutcome outcome);

  std::string searchPath_;
  std::string busAddress_;
  std::function<void()> wakeLoop_;
  std::thread thread_;
  std::atomic<bool> closing_{false};  // the destructor ends the dialog
  mutable std::mutex mutex_;          // guards what follows
  pid_t child_ = -1;                  // zenity while it runs (not yet reaped)
  bool open_ = false;
  std::optional<FileChooserOutcome> outcome_;
};

}  // namespace engine
