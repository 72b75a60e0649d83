// The backend that needs no platform library at all: no window, no events of its own (the
// engine's queue is the only input), frames kept but never drawn, and silent sound. What a
// headless program or a test links when it wants the engine core and nothing more.
#pragma once

#include <cstdint>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/platform/Backend.h"

namespace engine {

class NullBackend : public Backend {
 public:
  bool open(const WindowConfig&) override { return true; }
  void pollEvents(std::vector<InputEvent>&) override {}
  void render(const DrawList& frame) override;
  // Always false, with a logged error: nothing here can draw a picture.
  bool saveFrame(const std::string& pngPath) override;
  AudioDevice& audio() override { return audio_; }

  const DrawList& lastFrame() const { return last_; }
  std::uint64_t framesRendered() const { return frames_; }
  SilentAudioDevice& silentAudio() { return audio_; }

 private:
  DrawList last_;
  std::uint64_t frames_ = 0;
  SilentAudioDevice audio_;
};

}  // namespace engine
