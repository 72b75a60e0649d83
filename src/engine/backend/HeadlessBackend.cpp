// Headless backend: keeps frames, draws them in software on request.
#include "engine/backend/HeadlessBackend.h"

#include "engine/backend/SoftwareFrame.h"

namespace engine {

// A snapshot at the default window size exists from the start, so render() and lastFrame() have
// one to use before open(). It takes the member `fonts_`, as the parameter has been moved from.
HeadlessBackend::HeadlessBackend(std::shared_ptr<FontSet> fonts, std::unique_ptr<AudioDevice> audio)
    : fonts_(std::move(fonts)),
      audio_(std::move(audio)),
      snapshot_(
          std::make_unique<FrameSnapshot>(WindowConfig{}.width, WindowConfig{}.height, fonts_)) {}

// Defined here because destroying the unique_ptr needs the complete FrameSnapshot type.
HeadlessBackend::~HeadlessBackend() = default;

const DrawList& HeadlessBackend::lastFrame() const { return snapshot_->last(); }

bool HeadlessBackend::open(const WindowConfig& config) {
  // Opening again replaces the snapshot, and the frame it kept goes with it.
  snapshot_ = std::make_unique<FrameSnapshot>(config.width, config.height, fonts_);
  return true;
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>&) {}

void HeadlessBackend::render(const DrawList& frame) { snapshot_->keep(frame); }

bool HeadlessBackend::saveFrame(const std::string& pngPath) { return snapshot_->save(pngPath); }

}  // namespace engine
