// Polled input state for behaviours: keys held and pressed or released this frame (by
// name, as SDL names them), and the mouse/first finger position in screen pixels (y up).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  bool getKey(std::string_view name) const { return held_.count(std::string(name)) > 0; }
  bool getKeyDown(std::string_view name) const { return down_.count(std::string(name)) > 0; }
  bool getKeyUp(std::string_view name) const { return up_.count(std::string(name)) > 0; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  void beginFrame() {
    down_.clear();
    up_.clear();
  }
  void keyDown(const std::string& name) {
    if (held_.insert(name).second) down_.insert(name);
  }
  void keyUp(const std::string& name) {
    held_.erase(name);
    up_.insert(name);
  }
  void pointer(Vec2 position, bool held) {
    pointerPosition_ = position;
    pointerHeld_ = held;
  }

 private:
  std::set<std::string, std::less<>> held_, down_, up_;
  Vec2 pointerPosition_;
  bool pointerHeld_ = false;
};

}  // namespace engine
