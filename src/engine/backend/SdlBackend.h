// The windowed backend: a resizable SDL2 window with the 480 x 800 layout letterboxed into
// it, mouse, touch and keys as input events, drawing through SDL's renderer and sound
// through SDL's audio device. Saved frames are drawn in software, so they match the headless
// ones.
// A frame equal to the one on screen is not drawn again unless the window needs it; on SDL's
// software renderer, which draws on the window surface and keeps it, only what changed is drawn
// and sent to the screen.
// F11 or Alt+Enter toggles the full screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class FontSet;
class FrameSnapshot;
class SdlAudioDevice;
class SdlEventMapper;
class SdlGamepads;
class SdlRenderer;

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(std::shared_ptr<FontSet> fonts);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False with a logged error when no window or renderer can be made.
  bool open(const WindowConfig& config) override;
  void pollEvents(std::vector<InputEvent>& out) override;
  void waitForEvents(double seconds) override;
  void render(const DrawList& frame) override;
  bool saveFrame(const std::string& pngPath) override;
  AudioDevice& audio() override;

  SDL_Window* window() const { return window_; }
  // The renderer that draws the window and why it was chosen, e.g. "software (OpenGL is
  // llvmpipe ...)".
  const std::string& rendererDescription() const { return rendererDescription_; }
  // Frames actually drawn and presented (unchanged frames are skipped).
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // Dots per inch of the window's display; `fallback` when the system cannot tell (Xvfb).
  float displayDpi(float fallback) const;
  // Between the window and the full screen; F11 and Alt+Enter do the same.
  void toggleFullscreen();
  void setFullscreen(bool full);
  bool isFullscreen() const;
  // Takes the window off the screen at once; sound plays on until the backend goes. Frames
  // after it are neither drawn nor kept for saving.
  void closeWindow();
  // For the end of the process: closes the window, and the sound device, which stops its
  // sounds when the backend goes, is left for the process's end to close.
  void closeForExit();
  // Lets the screen blank and sleep as the system decides, or keeps it awake.
  void setScreenSaver(bool allowed);
  // Restores the window when it is minimised and asks the desktop to put it in front.
  void bringWindowForward();
  // Ends a waitForEvents early; may be called from any thread.
  static void wake();

 private:
  // Draws only where the frame changed and presents those rectangles; false when the frame
  // is to be drawn whole.
  bool presentChangedRegions(const DrawList& frame);
  // What the first frame does not need, done once it is presented: the window's icon, the
  // game controllers and the sound output (the sounds played before wait for it); 4 to 9 ms
  // between them, which the first frame no longer waits for.
  void finishOpening();

  std::shared_ptr<FontSet> fonts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  std::unique_ptr<FrameSnapshot> snapshot_;
  std::unique_ptr<SdlEventMapper> mapper_;
  std::unique_ptr<SdlGamepads> gamepads_;  // hot-plugged game controllers
  std::unique_ptr<SdlAudioDevice> audio_;
  std::string rendererDescription_;
  std::string iconPath_;
  bool opened_ = false;                // finishOpening has run
  bool drawsOnWindowSurface_ = false;  // SDL's software renderer, which keeps its pixels
  bool videoStarted_ = false;
  bool stale_ = true;
  std::uint64_t framesDrawn_ = 0;  // the window needs drawing even if the frame is unchanged
};

}  // namespace engine
