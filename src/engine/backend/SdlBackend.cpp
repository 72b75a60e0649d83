// SDL2 window, renderer, input and sound.
#include "engine/backend/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/backend/BackendLog.h"
#include "engine/backend/ChangedRegions.h"
#include "engine/backend/RendererChoice.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/SdlEventMapper.h"
#include "engine/backend/SdlGamepads.h"
#include "engine/backend/SoftwareFrame.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Share of the usable screen height a new window may take, so it fits on small screens.
constexpr float kMaxScreenShare = 0.9f;
// Seconds without a sound after which the idle loop closes the sound device.
constexpr double kQuietBeforeClosingSound = 3.0;

// Draws on the picture's own pixels through a temporary surface. An empty path means no icon and
// logs nothing; a picture that cannot be decoded is logged and the window keeps the icon it has.
void setIcon(SDL_Window* window, const std::string& path) {
  if (path.empty()) return;
  // The surface made below borrows these pixels without copying them, so the picture has to live
  // until SDL_FreeSurface.
  const std::shared_ptr<Texture> picture = Resources::decodeFile(path);
  SDL_Surface* icon = picture ? SDL_CreateRGBSurfaceWithFormatFrom(
                                    picture->rgba.data(), picture->width, picture->height, 32,
                                    picture->width * 4, SDL_PIXELFORMAT_ABGR8888)
                              : nullptr;
  if (!icon) {
    backendLog(BackendLogLevel::Warning, "window: cannot load the icon '" + path + "'");
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// F11, or Alt+Enter, switches between the window and the full screen (not seen by the game).
bool isFullscreenToggle(const SDL_Event& event) {
  // A key held down sends repeats, which would flip the window back and forth, so only the first
  // press counts.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 ||
         ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

}  // namespace

SdlBackend::SdlBackend(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}

// Video is shut down last because the window and renderer depend on it, and only when open got as
// far as starting it. An open that failed after that leaves what it had made for this to destroy.
SdlBackend::~SdlBackend() {
  gamepads_.reset();
  closeWindow();
  audio_.reset();  // after the window: closing the sound device takes tens of milliseconds
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The drawer goes first because its textures belong to the renderer, and the renderer goes before
// its window. The pointers are nulled, so a second call, as from the destructor after
// closeForExit, does nothing. snapshot_ stays, so saveFrame can still write the last frame kept.
void SdlBackend::closeWindow() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlBackend::closeForExit() {
  closeWindow();
  if (audio_) audio_->leaveOpenAtExit();
}

bool SdlBackend::open(const WindowConfig& config) {
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    backendLog(BackendLogLevel::Error,
               std::string("window: cannot start video: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  if (config.onVideoStarted) config.onVideoStarted();
  int width = config.width;
  int height = config.height;
  SDL_Rect usable;
  // Only the height is tested, and the width shrinks by the same factor to keep the shape. With
  // 768 usable rows the limit is 691.2, so a 480 x 800 window gets the scale 0.864 and opens at
  // 414 x 691.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
      height > static_cast<int>(static_cast<float>(usable.h) * kMaxScreenShare)) {
    const float scale = static_cast<float>(usable.h) * kMaxScreenShare / static_cast<float>(height);
    width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags);
  if (!window_) {
    backendLog(BackendLogLevel::Error, std::string("window: cannot open: ") + SDL_GetError());
    return false;
  }
  // Taken from the configured size, not the shrunk one: 480 x 800 gives a minimum of 120 x 200.
  SDL_SetWindowMinimumSize(window_, config.width / 4, config.height / 4);
  iconPath_ = config.iconPath;
  const ChosenRenderer chosen = createRenderer(window_, config.renderer);
  renderer_ = chosen.renderer;
  if (!renderer_) {
    backendLog(BackendLogLevel::Error, "window: no renderer: " + chosen.description);
    return false;
  }
  rendererDescription_ = chosen.description;
  SDL_RendererInfo info;
  drawsOnWindowSurface_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
  backendLog(BackendLogLevel::Info, "window: drawing with " + chosen.description);
  // From here SDL scales and letterboxes the drawing and reports mouse positions in layout units,
  // which the mapper relies on.
  SDL_RenderSetLogicalSize(renderer_, config.width, config.height);
  drawer_ = std::make_unique<SdlRenderer>(renderer_, fonts_);
  snapshot_ = std::make_unique<FrameSnapshot>(config.width, config.height, fonts_);
  mapper_ = std::make_unique<SdlEventMapper>(config.width, config.height);
  return true;
}

// Runs once, from the first render that presents a frame. With opened_ set, a sound device made
// later by audio() is no longer told to hold its output.
void SdlBackend::finishOpening() {
  opened_ = true;
  setIcon(window_, iconPath_);
  gamepads_ = std::make_unique<SdlGamepads>();
  if (audio_) audio_->openHeldOutput();
}

// Each event is offered to the full-screen toggle, then the gamepads, then the mapper; the first
// two keep what they take from going further.
void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // After these the window may have lost its contents or changed size, so render must not skip
    // the next frame as unchanged.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      stale_ = true;
    }
    if (isFullscreenToggle(event)) {
      toggleFullscreen();
      continue;
    }
    if (gamepads_ && gamepads_->handle(event, out)) continue;
    if (mapper_) {
      if (auto e = mapper_->map(event)) out.push_back(std::move(*e));
    }
    // SDL allocates this string and leaves it to the receiver to free; the mapper has already
    // copied a dropped file's path.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
  }
}

void SdlBackend::waitForEvents(double seconds) {
  // An open sound device wakes SDL's audio thread for every buffer even while it plays
  // nothing: once it has been quiet a while, it is closed until the next sound.
  if (audio_ && audio_->isOpen()) {
    const double quiet = audio_->secondsQuiet();
    if (quiet >= kQuietBeforeClosingSound) {
      audio_->closeOutput();
    } else {
      // Wakes in time to close the output even if no event comes: after 1.2 quiet seconds an
      // endless wait is cut to 1.8.
      seconds = std::min(seconds, kQuietBeforeClosingSound - quiet);
    }
  }
  if (!std::isfinite(seconds)) {
    // Given no event to fill in, SDL leaves the one that ended the wait in the queue, so
    // pollEvents still gets it.
    SDL_WaitEvent(nullptr);
    return;
  }
  // Rounded up so that 0.4 ms becomes 1 ms and not 0, which would make an idle loop spin. The cap
  // of 1e9 below keeps the value within an int.
  const double ms = std::ceil(seconds * 1000.0);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, 1e9)));
}

void SdlBackend::render(const DrawList& frame) {
  // There is no drawer until open succeeds, nor after closeWindow.
  if (!drawer_) return;
  if (!stale_ && frame == snapshot_->last()) return;
  if (stale_ || !presentChangedRegions(frame)) {
    drawer_->draw(frame);
    SDL_RenderPresent(renderer_);
  }
  snapshot_->keep(frame);
  stale_ = false;
  ++framesDrawn_;
  if (!opened_) finishOpening();
}

// Compares the frame with the last one kept in snapshot_. It needs one layout unit to be one
// output pixel, so any scaling or letterboxing falls back to a whole draw.
bool SdlBackend::presentChangedRegions(const DrawList& frame) {
  int width = 0, height = 0;
  if (!drawsOnWindowSurface_ || !drawer_->drawsPixelForPixel() ||
      SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    return false;
  }
  const std::optional<std::vector<SDL_Rect>> regions =
      changedRegions(snapshot_->last(), frame, width, height);
  if (!regions) return false;
  if (regions->empty()) return true;  // what changed lies outside the window
  drawer_->drawRegions(frame, *regions);
  // SDL's renderer queues its commands; without the flush the window surface could be sent to the
  // screen before the regions are painted on it.
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, regions->data(), static_cast<int>(regions->size())) !=
      0) {
    stale_ = true;  // the window's surface is being remade: the next frame is drawn whole
  }
  return true;
}

bool SdlBackend::saveFrame(const std::string& pngPath) {
  if (!snapshot_) {
    backendLog(BackendLogLevel::Error, "screenshot: no window is open");
    return false;
  }
  return snapshot_->save(pngPath);
}

void SdlBackend::toggleFullscreen() { setFullscreen(!isFullscreen()); }

bool SdlBackend::isFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::setFullscreen(bool full) {
  // Asking for the state the window is already in returns here, with no log line and no redraw.
  if (!window_ || full == isFullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    backendLog(BackendLogLevel::Warning,
               std::string("window: cannot switch the full screen: ") + SDL_GetError());
  } else {
    backendLog(BackendLogLevel::Info, full ? "window: full screen" : "window: in a window");
  }
  stale_ = true;
}

float SdlBackend::displayDpi(float fallback) const {
  float dpi = 0.0f;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // A negative display index means SDL could not tell which one, so the first display is asked.
  // The negated comparison refuses a NaN as well as zero.
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0.0f))
    return fallback;
  return dpi;
}

void SdlBackend::setScreenSaver(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void SdlBackend::bringWindowForward() {
  if (!window_) return;
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlBackend::wake() {
  // The event only has to end the wait: neither the gamepads nor the mapper make anything of it,
  // so the game sees no input. SDL_PushEvent copies it, so a local is enough.
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

// The device is made at the first request, so a game that never asks for sound has none to close.
AudioDevice& SdlBackend::audio() {
  if (!audio_) {
    audio_ = std::make_unique<SdlAudioDevice>();
    if (!opened_) audio_->holdOutput();  // until the first frame is up
  }
  return *audio_;
}

}  // namespace engine
