// Which SDL renderer draws the window. SDL's accelerated renderer is fast on a real GPU but,
// where OpenGL itself is a software rasteriser (Mesa's llvmpipe, softpipe, swrast), it costs
// far more CPU and memory than SDL's own software renderer drawing to the window surface.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/RendererPreference.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Whether an OpenGL GL_RENDERER string names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);

// What to try first, from the preference, SDL_RENDER_DRIVER (empty: not set) and whether the
// machine has a GPU device at all.
enum class RendererPlan { Software, Accelerated, SdlDriverHint, AcceleratedUnlessSoftwareGl };
RendererPlan planRenderer(RendererPreference preference, std::string_view driverHint,
                          bool hasGpuDevice);

struct ChosenRenderer {
  SDL_Renderer* renderer = nullptr;  // null with `description` saying why
  std::string description;           // e.g. "software (OpenGL is llvmpipe ...)"
};

// Makes the window's renderer as planned; the window must not have a renderer yet.
ChosenRenderer createRenderer(SDL_Window* window, RendererPreference preference);

}  // namespace engine
