// The null backend: keeps the last frame, draws nothing.
#include "engine/platform/NullBackend.h"

#include "engine/log/Log.h"

namespace engine {

void NullBackend::render(const DrawList& frame) {
  last_ = frame;
  ++frames_;
}

bool NullBackend::saveFrame(const std::string& pngPath) {
  Log::error("cannot save '" + pngPath + "': the null backend draws no frames");
  return false;
}

}  // namespace engine
