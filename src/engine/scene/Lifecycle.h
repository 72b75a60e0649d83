// The one place that calls components' lifecycle hooks. Order, for a subtree coming alive:
// pre-order over objects (parent before children), components in attach order, awake then
// onEnable per component; start before the component's first update; on destroy, onDisable
// in pre-order, then onDestroy in exactly the reverse order. A hook that throws is logged
// and the walk goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Key.h"

namespace engine {

class Component;
class GameObject;
class World;

class Lifecycle {
 public:
  explicit Lifecycle(World& world) : world_(world) {}

  // While suspended (scene and template building), objects are only recorded; awake and
  // onEnable run for them, in tree order, when the last suspension ends.
  void suspend() { ++suspended_; }
  void resume();

  // A subtree was created, attached, or activated: wake what is now active.
  void activate(GameObject& object);
  // A subtree stopped being active in the hierarchy.
  void deactivate(GameObject& object);
  void componentAttached(Component& component);
  void enabledChanged(Component& component);
  // Runs onDisable / onDestroy for a subtree about to be freed.
  void tearDown(GameObject& object);
  void tearDown(Component& component);

  void runStarts();
  // Whether a component woke since the last start pass (its start is still to run).
  bool hasPendingStarts() const { return wokeSinceStarts_; }
  void runUpdates(float dt);
  void runGUI();
  void dispatchKey(Key key, bool down);
  void dispatchFileDrop(const std::vector<std::string>& paths);

  // Calls `fn` and logs an exception instead of letting it escape.
  static void guarded(Component& component, const char* hook, const std::function<void()>& fn);

 private:
  void wake(Component& component);
  void collectLive(std::vector<Component*>& out) const;

  World& world_;
  int suspended_ = 0;
  bool wokeSinceStarts_ = false;
  std::vector<Handle<GameObject>> pending_;
};

}  // namespace engine
