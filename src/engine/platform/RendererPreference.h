// The player's choice of renderer for the window (--renderer): automatic, SDL's software
// renderer, or the accelerated one. The SDL backend turns it into a renderer.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class RendererPreference {
  Automatic,    // software where OpenGL is a software rasteriser, else accelerated
  Software,     // SDL's software renderer on the window surface
  Accelerated,  // SDL's accelerated renderer (falls back to software when there is none)
};

// "auto", "software" or "accelerated"; none for anything else.
inline std::optional<RendererPreference> parseRendererPreference(std::string_view name) {
  if (name == "auto") return RendererPreference::Automatic;
  if (name == "software") return RendererPreference::Software;
  if (name == "accelerated") return RendererPreference::Accelerated;
  return std::nullopt;
}

}  // namespace engine
