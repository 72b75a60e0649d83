// Test helpers: a probe behaviour that writes every lifecycle call it gets into a shared
// journal ("A.awake", "B.start", ...), and builders for a small screen-space canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/World.h"

namespace engine::test {

class Probe : public Behaviour {
 public:
  explicit Probe(std::vector<std::string>& journal, bool logUpdates = false)
      : journal_(&journal), logUpdates_(logUpdates) {}

  std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroyed;

 protected:
  void awake() override {
    note("awake");
    if (onAwake) onAwake(*this);
  }
  void onEnable() override { note("onEnable"); }
  void start() override {
    note("start");
    if (onStart) onStart(*this);
  }
  void update(float) override {
    if (logUpdates_) note("update");
    if (onUpdate) onUpdate(*this);
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override {
    note("onDestroy");
    if (onDestroyed) onDestroyed(*this);
  }
  void onKeyDown(Key key) override { note("keyDown " + std::string(keyName(key))); }
  void onFilesDropped(const std::vector<std::string>& paths) override {
    std::string list;
    for (const std::string& p : paths) list += " " + p;
    note("dropped" + list);
  }

 private:
  void note(const std::string& what) { journal_->push_back(gameObject().name() + "." + what); }
  std::vector<std::string>* journal_;
  bool logUpdates_;
};

// "/Canvas" with a scaler-free canvas over the 480 x 800 screen and a raycaster.
inline GameObject& makeCanvas(World& world) {
  GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<ui::Canvas>();
  canvas.addComponent<ui::GraphicRaycaster>();
  return canvas;
}

// A child with a UI rectangle of `w` x `h` centred at canvas-local (x, y).
inline GameObject& makeBox(GameObject& parent, std::string name, float x, float y, float w,
                           float h) {
  GameObject& box = parent.addChild(std::move(name));
  box.transform().setLocalPosition({x, y, 0.0f});
  box.transform().setSize({w, h});
  return box;
}

constexpr float kFrame = 1.0f / 30.0f;

}  // namespace engine::test
