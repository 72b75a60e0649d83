// The screen the layout is shown on (design pixels; the backend letterboxes the 480 x 800
// layout into any window), its dots per inch, and the display settings the main loop obeys.
#pragma once

#include "engine/ui/DesignLayout.h"

namespace engine {

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  int width() const { return width_; }
  int height() const { return height_; }
  float dpi() const { return dpi_; }
  void setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  // Backends report it; 96 when the system cannot tell (as under Xvfb).
  void setDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 96.0f; }

  // 0: no vertical sync (the loop paces frames itself), 1: every vertical blank.
  int vSyncCount() const { return vSyncCount_; }
  void setVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
  // Frames per second the loop holds; -1 for as fast as possible (or the display's rate).
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }
  // kNeverSleep keeps the screen awake; kSystemSleep leaves it to the system.
  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
  // The window covers the whole screen. The program's host shows what is set here, and sets
  // it back when the player switches by a key of the window (F11).
  bool fullScreen() const { return fullScreen_; }
  void setFullScreen(bool on) { fullScreen_ = on; }

 private:
  int width_ = kDesignWidth;
  int height_ = kDesignHeight;
  float dpi_ = 96.0f;
  int vSyncCount_ = 1;
  int targetFrameRate_ = -1;
  int sleepTimeout_ = kSystemSleep;
  bool fullScreen_ = false;
};

}  // namespace engine
