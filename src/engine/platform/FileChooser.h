// Asks the player for files in a dialog of the platform's own (the desktop's file chooser, the
// browser's file picker) without holding up the main loop. The world takes a closed dialog's
// files on the main thread and hands them on as one file-drop event, so chosen files and
// files dropped on the window reach the game the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the dialog asks for: its title and the files it offers (a filter name and its patterns).
struct FileChooserRequest {
  std::string title;
  std::string filterName;             // e.g. "Pictures"
  std::vector<std::string> patterns;  // shell patterns, e.g. "*.jpg"
};

// How a dialog ended: the files chosen (none when it was cancelled), or that it could not show.
struct FileChooserOutcome {
  std::vector<std::string> paths;
  bool failed = false;  // logged where it was found out
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;

  // Whether this machine has a dialog to show at all.
  virtual bool canOpen() const = 0;
  // Shows the dialog and returns at once; false when none can show or one shows already.
  virtual bool open(const FileChooserRequest& request) = 0;
  virtual bool isOpen() const = 0;
  // How the last dialog ended, once, after it closed; none while it shows or when none was.
  // Called on the main thread.
  virtual std::optional<FileChooserOutcome> takeOutcome() = 0;
};

}  // namespace engine
