// Software-rendered frame on an RGB888 surface (RGB888 keeps saved alpha exact).
#include "engine/backend/SoftwareFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/BackendLog.h"

namespace engine {

SoftwareFrame::SoftwareFrame(int width, int height, std::shared_ptr<FontSet> fonts) {
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (mSurface) mRenderer = SDL_CreateSoftwareRenderer(mSurface);
  if (!mRenderer) {
    backendLog(BackendLogLevel::Error,
               std::string("render: no software renderer: ") + SDL_GetError());
    return;
  }
  mDrawer = std::make_unique<SdlRenderer>(mRenderer, std::move(fonts));
}

SoftwareFrame::~SoftwareFrame() {
  mDrawer.reset();
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mSurface) SDL_FreeSurface(mSurface);
}

void SoftwareFrame::draw(const DrawList& frame) {
  if (!mDrawer) return;
  mDrawer->draw(frame);
  SDL_RenderPresent(mRenderer);
}

std::uint32_t SoftwareFrame::pixel(int x, int y) const {
  if (!mSurface || x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(mSurface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * mSurface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

bool SoftwareFrame::savePng(const std::string& path) const {
  if (!mSurface) return false;
  if (IMG_SavePNG(mSurface, path.c_str()) != 0) {
    backendLog(BackendLogLevel::Error,
               "screenshot: cannot write '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

bool FrameSnapshot::save(const std::string& pngPath) {
  if (!mFrame) mFrame = std::make_unique<SoftwareFrame>(mWidth, mHeight, mFonts);
  if (!mFrame->valid()) return false;
  mFrame->draw(mLast);
  return mFrame->savePng(pngPath);
}

}  // namespace engine
