// The base of everything attached to a scene object: engine elements (images, texts,
// buttons, audio sources) and the game's behaviours. The world calls the lifecycle hooks,
// always from one place and in the order docs/engine.md describes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Key.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  // The engine's services (time, resources, store, audio, platform, input, tweens, scenes).
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  template <class T>
  T* getComponent() const;

  // The class name without namespaces ("Image", "SceneGameScript"), for dumps and messages.
  std::string typeName() const;

 protected:
  // Lifecycle hooks. awake: once, when the object is first active in a world. onEnable /
  // onDisable: each time the component becomes active-and-enabled or stops being so.
  // start: once, before the first update. update: every frame with the scaled elapsed time.
  // onGUI: the GUI pass after updates and tweens. onDestroy: once, if awake ran.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Every active-and-enabled component hears each key press and release, in tree order.
  virtual void onKeyDown(Key /*key*/) {}
  virtual void onKeyUp(Key /*key*/) {}
  // Every active-and-enabled component hears each file drop (all its paths at once), in tree order.
  virtual void onFilesDropped(const std::vector<std::string>& /*paths*/) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool started_ = false;
  bool destroyPending_ = false;
};

}  // namespace engine
