// The narrow interface between the engine and what shows a frame: open a window (or none),
// poll input into the queue, draw a frame, save the last frame as PNG, give the sound output.
// The SDL2 backend has a real window; the headless one has none and may still draw
// off-screen so that a frame can be saved and looked at.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/RendererPreference.h"
#include "engine/render/DrawList.h"
#include "engine/ui/DesignLayout.h"

namespace engine {

struct WindowConfig {
  std::string title = "Animal Swap";
  int width = kDesignWidth;  // the layout is letterboxed into any window size
  int height = kDesignHeight;
  std::string iconPath;  // PNG; empty for none
  bool resizable = true;
  RendererPreference renderer = RendererPreference::Automatic;
  // Called once the video has started, before the window opens: the place to start threads
  // meant to run while it opens. Earlier, a second thread would slow the video's start by
  // 10 ms: glibc's stdio then locks the stream for every character read, and X's input
  // method reads its compose table one character at a time.
  std::function<void()> onVideoStarted;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool open(const WindowConfig& config) = 0;
  // Appends the events that arrived since the last call, in design coordinates.
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  // Blocks until an event arrives (input or the window's) or `seconds` pass; infinity waits
  // for the event. The events stay queued for pollEvents. Without a window nothing can
  // arrive: a sleep of `seconds`, a tenth of a second at most.
  virtual void waitForEvents(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 0.1)));
  }
  virtual void render(const DrawList& frame) = 0;
  // Writes the last rendered frame (480 x 800) as PNG; false with a logged error on failure.
  virtual bool saveFrame(const std::string& pngPath) = 0;
  virtual AudioDevice& audio() = 0;
};

}  // namespace engine
