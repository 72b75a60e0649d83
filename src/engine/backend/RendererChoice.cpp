// Renderer choice: the plan from the preference and the machine, the OpenGL probe, and the
// software renderer made on the window surface without SDL's own OpenGL framebuffer.
#include "engine/backend/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

constexpr int kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A DRM device node is what any GPU driver on Linux exposes; without one OpenGL can only
// be a software rasteriser.
bool hasGpuDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
}

// The GL_RENDERER of the current OpenGL context; empty when there is none.
std::string currentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString || !SDL_GL_GetCurrentContext()) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

int softwareDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software")
      return i;
  }
  return -1;
}

std::string rendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}

// SDL's software renderer on the window surface, the surface itself not an OpenGL texture
// (a hint set by the player's environment still wins).
SDL_Renderer* softwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, softwareDriverIndex(), SDL_RENDERER_SOFTWARE);
}

ChosenRenderer made(SDL_Renderer* renderer, std::string why) {
  ChosenRenderer out;
  out.renderer = renderer;
  out.description = renderer ? rendererName(renderer) + why : "none: " + std::string(SDL_GetError());
  return out;
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
  static constexpr std::array<std::string_view, 5> kSoftware = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"};
  const std::string name = lower(glRenderer);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

RendererPlan planRenderer(RendererPreference preference, std::string_view driverHint,
                          bool gpuDevice) {
  switch (preference) {
    case RendererPreference::Software:
      return RendererPlan::Software;
    case RendererPreference::Accelerated:
      return RendererPlan::Accelerated;
    case RendererPreference::Automatic:
      break;
  }
  if (driverHint == "software") return RendererPlan::Software;
  if (!driverHint.empty()) return RendererPlan::SdlDriverHint;
  return gpuDevice ? RendererPlan::AcceleratedUnlessSoftwareGl : RendererPlan::Software;
}

ChosenRenderer createRenderer(SDL_Window* window, RendererPreference preference) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  switch (planRenderer(preference, hint ? hint : "", hasGpuDevice())) {
    case RendererPlan::Software:
      return made(softwareRenderer(window), "");
    case RendererPlan::SdlDriverHint:
      return made(SDL_CreateRenderer(window, -1, 0), " (SDL_RENDER_DRIVER)");
    case RendererPlan::Accelerated:
      if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        return made(r, "");
      return made(softwareRenderer(window), " (no accelerated renderer)");
    case RendererPlan::AcceleratedUnlessSoftwareGl:
      break;
  }
  SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!accelerated) return made(softwareRenderer(window), " (no accelerated renderer)");
  const std::string gl = currentGlRenderer();
  if (!isSoftwareRasteriser(gl)) return made(accelerated, gl.empty() ? "" : " on " + gl);
  SDL_DestroyRenderer(accelerated);
  return made(softwareRenderer(window), " (OpenGL is " + gl + ")");
}

}  // namespace engine
