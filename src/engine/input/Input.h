// Polled input state for behaviours: keys held and pressed or released this frame, the text
// typed this frame, and the mouse/first finger position in screen pixels (y up).
#pragma once

#include <bitset>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class Input {
 public:
  bool getKey(Key key) const { return held_.test(index(key)); }
  bool getKeyDown(Key key) const { return down_.test(index(key)); }
  bool getKeyUp(Key key) const { return up_.test(index(key)); }
  const std::string& text() const { return text_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  void beginFrame() {
    down_.reset();
    up_.reset();
    text_.clear();
  }
  void keyDown(Key key) {
    if (!held_.test(index(key))) down_.set(index(key));
    held_.set(index(key));
  }
  void keyUp(Key key) {
    held_.reset(index(key));
    up_.set(index(key));
  }
  void typed(const std::string& utf8) { text_ += utf8; }
  void pointer(Vec2 position, bool held) {
    pointerPosition_ = position;
    pointerHeld_ = held;
  }

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key) % kKeyCount; }

  std::bitset<kKeyCount> held_, down_, up_;
  std::string text_;
  Vec2 pointerPosition_;
  bool pointerHeld_ = false;
};

}  // namespace engine
