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

  bool valid() const { return renderer_ != nullptr; }
  void draw(const DrawList& frame);
  // 0xRRGGBB of a pixel of the last drawn frame (0 outside it).
  std::uint32_t pixel(int x, int y) const;
  // False with a logged error when the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

// The last frame a backend showed, kept so that it can be drawn in software and saved as
// PNG on request (a screenshot costs tens of milliseconds; nothing is drawn otherwise).
class FrameSnapshot {
 public:
  FrameSnapshot(int width, int height, std::shared_ptr<FontSet> fonts)
      : width_(width), height_(height), fonts_(std::move(fonts)) {}

  void keep(const DrawList& frame) { last_ = frame; }
  const DrawList& last() const { return last_; }
  // Draws the kept frame and writes it; false with a logged error when that fails.
  bool save(const std::string& pngPath);

 private:
  int width_;
  int height_;
  std::shared_ptr<FontSet> fonts_;
  DrawList last_;
  std::unique_ptr<SoftwareFrame> frame_;
};

}  // namespace engine
