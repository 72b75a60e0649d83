// Headless backend: keeps frames, draws them in software on request.
#include "engine/backend/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(std::shared_ptr<FontSet> fonts, std::unique_ptr<AudioDevice> audio)
    : mFonts(std::move(fonts)),
      mAudio(std::move(audio)),
      mSnapshot(
          std::make_unique<FrameSnapshot>(WindowConfig{}.width, WindowConfig{}.height, mFonts)) {}

bool HeadlessBackend::open(const WindowConfig& config) {
  mSnapshot = std::make_unique<FrameSnapshot>(config.width, config.height, mFonts);
  return true;
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>&) {}

void HeadlessBackend::render(const DrawList& frame) { mSnapshot->keep(frame); }

bool HeadlessBackend::saveFrame(const std::string& pngPath) { return mSnapshot->save(pngPath); }

}  // namespace engine
