// The backend without a window, for tests and scripted runs: events come only from the
// engine's queue, each frame is kept and drawn in software only when it is saved, and the
// sound goes to the device it is given (normally the silent recording one).
#pragma once

#include <memory>

#include "engine/platform/Backend.h"

namespace engine {

class FontSet;
class FrameSnapshot;

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::shared_ptr<FontSet> fonts, std::unique_ptr<AudioDevice> audio);
  ~HeadlessBackend() override;

  bool open(const WindowConfig& config) override;
  void pollEvents(std::vector<InputEvent>& out) override;
  void render(const DrawList& frame) override;
  bool saveFrame(const std::string& pngPath) override;
  AudioDevice& audio() override { return *audio_; }

  const DrawList& lastFrame() const;

 private:
  std::shared_ptr<FontSet> fonts_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<FrameSnapshot> snapshot_;
};

}  // namespace engine
