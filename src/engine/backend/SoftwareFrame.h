// A 480 x 800 frame drawn by SDL's software renderer on an RGB888 surface: what the
// headless backend draws and what both backends save as PNG, so a saved frame has the same
// pixels whichever backend ran.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class SoftwareFrame {
 public:
  SoftwareFrame(int width, int height, std::shared_ptr<FontSet> fonts);
  ~SoftwareFrame();
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  bool valid() const { return mRenderer != nullptr; }
  void draw(const DrawList& frame);
  // 0xRRGGBB of a pixel of the last drawn frame (0 outside it).
  std::uint32_t pixel(int x, int y) const;
  // False with a logged error when the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<SdlRenderer> mDrawer;
};

// The last frame a backend showed, kept so that it can be drawn in software and saved as
// PNG on request (a screenshot costs tens of milliseconds; nothing is drawn otherwise).
class FrameSnapshot {
 public:
  FrameSnapshot(int width, int height, std::shared_ptr<FontSet> fonts)
      : mWidth(width), mHeight(height), mFonts(std::move(fonts)) {}

  void keep(const DrawList& frame) { mLast = frame; }
  const DrawList& last() const { return mLast; }
  // Draws the kept frame and writes it; false with a logged error when that fails.
  bool save(const std::string& pngPath);

 private:
  int mWidth;
  int mHeight;
  std::shared_ptr<FontSet> mFonts;
  DrawList mLast;
  std::unique_ptr<SoftwareFrame> mFrame;
};

}  // namespace engine
