// The desktop's file chooser, shown by zenity as a child process: a thread of its own waits
// for the dialog and reads the chosen paths, so the main loop runs on while the player picks,
// and the loop's wait for events is ended when the dialog closes. Closing the chooser closes a
// dialog still showing.
#pragma once

#include <sys/types.h>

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

  // `searchPath`: the folders the dialog program is looked for in, as PATH lists them;
  // `wakeLoop`: called on the dialog's thread once it closed (may be empty).
  explicit DesktopFileChooser(std::string searchPath, std::function<void()> wakeLoop = {});
  ~DesktopFileChooser() override;
  DesktopFileChooser(const DesktopFileChooser&) = delete;
  DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

  bool canOpen() const override { return program().has_value(); }
  bool open(const FileChooserRequest& request) override;
  bool isOpen() const override;
  std::optional<FileChooserOutcome> takeOutcome() override;

  // The dialog program's arguments for `request`: several files, one path per line.
  static std::vector<std::string> arguments(const FileChooserRequest& request);
  // The paths in the program's answer, one per line (blank lines skipped).
  static std::vector<std::string> parseAnswer(std::string_view answer);

 private:
  std::optional<std::filesystem::path> program() const;
  // On the dialog's thread: reads the answer, waits for the program, keeps the outcome.
  void await(int answerPipe);
  void finish(FileChooserOutcome outcome);

  std::string searchPath_;
  std::function<void()> wakeLoop_;
  std::thread thread_;
  mutable std::mutex mutex_;  // guards what follows
  pid_t child_ = -1;          // the dialog program while it runs (not yet reaped)
  bool open_ = false;
  bool closing_ = false;  // the destructor ends the dialog
  std::optional<FileChooserOutcome> outcome_;
};

}  // namespace engine
