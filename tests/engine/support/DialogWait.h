// Test helper for file choosers whose dialog is a real program: a request for pictures, and a
// wait in real time (bounded) for the dialog to close.
#pragma once

#include <chrono>
#include <thread>

#include "engine/platform/FileChooser.h"

namespace engine::test {

inline const FileChooserRequest kPictures{"Add photos", "Pictures", {"*.jpg", "*.png"}};

// True once the dialog has closed; false after twenty seconds of waiting.
inline bool waitUntilClosed(const FileChooser& chooser) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (chooser.isOpen() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return !chooser.isOpen();
}

}  // namespace engine::test
