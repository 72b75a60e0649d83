// Software-rendered frame on an RGB888 surface (RGB888 keeps saved alpha exact).
#include "engine/backend/SoftwareFrame.h"

#include <SDL.h>

#include "engine/backend/BackendLog.h"
#include "engine/resources/PictureCodec.h"

namespace engine {

// Renders a draw list into an SDL surface in memory, from which single pixels can be read or a PNG
// written. The constructor builds a chain of surface, software renderer and drawer; a failed step
// leaves the later links null, and drawing then does nothing. FrameSnapshot creates its
// SoftwareFrame on the first save and reuses it, redrawing the kept list before each PNG.
SoftwareFrame::SoftwareFrame(int width, int height, std::shared_ptr<FontSet> fonts) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    backendLog(BackendLogLevel::Error,
               std::string("render: no software renderer: ") + SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_, std::move(fonts));
}

// Textures belong to the renderer, and the renderer draws into the surface, so the chain is taken
// down in reverse order.
SoftwareFrame::~SoftwareFrame() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareFrame::draw(const DrawList& frame) {
  if (!drawer_) return;
  drawer_->draw(frame);
  // SDL may queue draw commands; presenting flushes them, so the surface holds the finished pixels
  // that pixel() and savePng() read.
  SDL_RenderPresent(renderer_);
}

std::uint32_t SoftwareFrame::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // Rows lie `pitch` bytes apart, so the row is found in bytes before its pixels are indexed as
  // 32-bit values.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

bool SoftwareFrame::savePng(const std::string& path) const {
  if (!surface_) return false;
  Texture shot;
  shot.width = surface_->w;
  shot.height = surface_->h;
  shot.rgba.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) *
                   4);
  if (SDL_ConvertPixels(shot.width, shot.height, surface_->format->format, surface_->pixels,
                        surface_->pitch, SDL_PIXELFORMAT_ABGR8888, shot.rgba.data(),
                        shot.width * 4) != 0) {
    backendLog(BackendLogLevel::Error, std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  // the frame is opaque: RGB888 leaves the unused byte at 0
  for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
  std::string error;
  if (!writePicture(shot, path, PictureFormat::Png, error)) {
    backendLog(BackendLogLevel::Error, "screenshot: " + error);
    return false;
  }
  return true;
}

bool FrameSnapshot::save(const std::string& pngPath) {
  if (!frame_) frame_ = std::make_unique<SoftwareFrame>(width_, height_, fonts_);
  if (!frame_->valid()) return false;
  frame_->draw(last_);
  return frame_->savePng(pngPath);
}

}  // namespace engine
