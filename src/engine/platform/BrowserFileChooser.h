// The browser's file picker: the page's hidden file input, opened from the game's button (the
// browser still counts the tap that pressed it). The page writes the picked files into the
// in-memory file system and hands their paths in as a file drop, as it does for files dropped
// on the page, so the picker itself never has an outcome to take.
#pragma once

#include "engine/platform/FileChooser.h"

namespace engine {

class BrowserFileChooser : public FileChooser {
 public:
  bool canOpen() const override { return true; }
  bool open(const FileChooserRequest& request) override;
  bool isOpen() const override { return false; }  // the page cannot tell a cancel
  std::optional<FileChooserOutcome> takeOutcome() override { return std::nullopt; }
};

}  // namespace engine
