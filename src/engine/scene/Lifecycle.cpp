// Lifecycle dispatch: waking, enabling, starting, updating and tearing down components.
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Decides when component hooks run, using flags on the component: awoken_, enabledCalled_ and
// started_ record which hooks have had their turn, so repeated notifications do no harm. Tree
// changes come in through activate, deactivate, componentAttached and enabledChanged, and the
// waking ones meet in wake(). The per-frame passes walk what collectLive() finds, and starts must
// run before updates, since updates skip components not yet started.
template <class Fn>
void preOrder(GameObject& object, const Fn& fn) {
  fn(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) preOrder(*object.child(i), fn);
}

// The subtree's components in wake order, gathered before any hook runs: children a hook adds
// are not in the list (they wake on their own when they are attached).
void collectPreOrder(GameObject& object, std::vector<Component*>& out) {
  preOrder(object, [&](GameObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) out.push_back(o.componentAt(i));
  });
}

}  // namespace

void Lifecycle::guarded(Component& component, const char* hook, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::error(std::string(hook) + " of " + component.typeName() + " on '" +
               component.gameObject().path() + "' failed: " + e.what());
  } catch (...) {
    Log::error(std::string(hook) + " of " + component.typeName() + " on '" +
               component.gameObject().path() + "' failed");
  }
}

void Lifecycle::resume() {
  // Suspensions nest, and only the outermost resume goes on to wake objects. A surplus call leaves
  // the counter at zero, not below.
  if (--suspended_ > 0) return;
  suspended_ = 0;
  std::vector<Handle<GameObject>> pending;
  // The list is emptied before hooks run, so objects recorded by a hook that suspends again go
  // into a fresh one.
  pending.swap(pending_);
  // Wake whole top-level trees in tree order, whatever order the builder attached in.
  std::vector<GameObject*> tops;
  for (const Handle<GameObject>& h : pending) {
    GameObject* top = h.get();
    if (!top) continue;
    while (top->parent()) top = top->parent();
    // Many records from one tree collapse into a single top-level entry.
    if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
  }
  std::vector<Handle<GameObject>> ordered;
  for (std::size_t i = 0; i < world_.rootCount(); ++i) {
    if (std::find(tops.begin(), tops.end(), world_.root(i)) != tops.end())
      ordered.emplace_back(world_.root(i));
  }
  for (const Handle<GameObject>& h : ordered) {
    // The whole tree is visited again, but components already awake and enabled are passed over by
    // wake().
    if (GameObject* o = h.get()) activate(*o);
  }
}

void Lifecycle::wake(Component& c) {
  // An object destroyed by an earlier component's awake (a second singleton) wakes no further.
  if (c.destroyPending_ || c.gameObject().isBeingDestroyed() || !c.gameObject().activeInHierarchy())
    return;
  // Tells hasPendingStarts() that a start pass is due.
  wokeSinceStarts_ = true;
  if (!c.awoken_) {
    // Set before the hook, so a wake triggered from inside awake cannot run it twice, and an awake
    // that throws is not retried.
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
  }
  // awake may have disabled or deactivated it.
  if (c.enabled_ && !c.enabledCalled_ && !c.destroyPending_ && !c.gameObject().isBeingDestroyed() &&
      c.gameObject().activeInHierarchy()) {
    c.enabledCalled_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
  }
}

void Lifecycle::activate(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (suspended_ > 0) {
    pending_.emplace_back(&object);
    return;
  }
  std::vector<Component*> order;
  collectPreOrder(object, order);
  // Hooks run between the steps of this walk, so components are held by handle and one that has
  // gone is skipped.
  std::vector<Handle<Component>> handles(order.begin(), order.end());
  for (const Handle<Component>& h : handles) {
    if (Component* c = h.get()) wake(*c);
  }
}

void Lifecycle::deactivate(GameObject& object) {
  std::vector<Component*> order;
  collectPreOrder(object, order);
  for (Component* c : order) {
    // Coroutines are cancelled even for a behaviour that was disabled and gets no onDisable.
    if (auto* b = dynamic_cast<Behaviour*>(c)) world_.coroutines().cancelOwner(*b);
    // The test is on whether onEnable ran, not on enabled_, which keeps the two hooks paired.
    // awoken_ stays set, so a later activation runs onEnable without awake.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      guarded(*c, "onDisable", [&] { c->onDisable(); });
    }
  }
}

void Lifecycle::componentAttached(Component& component) {
  if (suspended_ > 0) {
    // An object that is inactive now needs no record: activating it later reports it.
    if (component.gameObject().activeInHierarchy()) pending_.emplace_back(&component.gameObject());
    return;
  }
  wake(component);
}

void Lifecycle::enabledChanged(Component& c) {
  // While suspended the new flag is enough, because wake() reads it on resume.
  if (suspended_ > 0 || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_) {
    wake(c);
  } else if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
  }
}

void Lifecycle::tearDown(Component& c) {
  // Coroutines and tweens go first, so none of them is left to act on the component once its hooks
  // have run.
  if (auto* b = dynamic_cast<Behaviour*>(&c)) world_.coroutines().cancelOwner(*b);
  world_.tweens().killLinked(c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
  }
  if (c.awoken_) {
    c.awoken_ = false;
    guarded(c, "onDestroy", [&] { c.onDestroy(); });
  }
}

// Two passes, so every onDisable in the subtree comes before the first onDestroy. For a parent P
// with a child C, one component each: P and C are disabled, then C and P are destroyed.
void Lifecycle::tearDown(GameObject& object) {
  std::vector<Component*> order;
  collectPreOrder(object, order);
  for (Component* c : order) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) world_.coroutines().cancelOwner(*b);
    world_.tweens().killLinked(*c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      guarded(*c, "onDisable", [&] { c->onDisable(); });
    }
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Component* c = *it;
    if (c->awoken_) {
      c->awoken_ = false;
      guarded(*c, "onDestroy", [&] { c->onDestroy(); });
    }
  }
}

void Lifecycle::collectLive(std::vector<Component*>& out) const {
  out.clear();
  for (std::size_t i = 0; i < world_.rootCount(); ++i) {
    GameObject& root = *world_.root(i);
    // Checking each object's own flag is enough, since the walk never descends below an inactive
    // one.
    if (!root.activeSelf()) continue;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      for (std::size_t k = 0; k < o->componentCount(); ++k) {
        Component* c = o->componentAt(k);
        if (c->enabledCalled_) out.push_back(c);
      }
      // Children are pushed last to first, so the first child is popped first. This gives the same
      // parent-first order as preOrder().
      for (std::size_t k = o->childCount(); k-- > 0;) {
        if (o->child(k)->activeSelf()) stack.push_back(o->child(k));
      }
    }
  }
}

void Lifecycle::runStarts() {
  // Components woken by a start hook start in the same pass, after the others.
  constexpr int kRounds = 8;
  wokeSinceStarts_ = false;
  // Rounds 0 to 7 run start hooks, each on a newly gathered list; round 8 only checks whether
  // something is still left over.
  for (int round = 0; round <= kRounds; ++round) {
    std::vector<Component*> live;
    collectLive(live);
    std::vector<Handle<Component>> todo;
    for (Component* c : live) {
      if (!c->started_) todo.emplace_back(c);
    }
    if (todo.empty()) return;
    if (round == kRounds) {
      Log::warning("start hooks kept waking new components for " + std::to_string(kRounds) +
                   " rounds; the rest start next frame");
      wokeSinceStarts_ = true;
      return;
    }
    for (const Handle<Component>& h : todo) {
      Component* c = h.get();
      // An earlier start in this round may have disabled, deactivated or destroyed this component.
      // If it is enabled again, a later pass starts it.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a start that throws is not repeated each frame.
      c->started_ = true;
      guarded(*c, "start", [&] { c->start(); });
    }
  }
}

void Lifecycle::runUpdates(float dt) {
  std::vector<Component*> live;
  collectLive(live);
  // Destruction is deferred to the end of the frame, so these pointers stay valid; a
  // component deactivated by an earlier one in this walk is skipped.
  for (Component* c : live) {
    // A component woken during this walk is not in the list, and one not yet started waits for the
    // next start pass.
    if (c->started_ && c->isActiveAndEnabled()) guarded(*c, "update", [&] { c->update(dt); });
  }
}

void Lifecycle::runGUI() {
  std::vector<Component*> live;
  collectLive(live);
  for (Component* c : live) {
    if (c->started_ && c->isActiveAndEnabled()) guarded(*c, "onGUI", [&] { c->onGUI(); });
  }
}

void Lifecycle::dispatchKey(Key key, bool down) {
  std::vector<Component*> live;
  collectLive(live);
  for (Component* c : live) {
    // started_ is not tested here, so a key can reach a component before its start has run; the
    // same holds for file drops.
    if (!c->isActiveAndEnabled()) continue;
    if (down) {
      guarded(*c, "onKeyDown", [&] { c->onKeyDown(key); });
    } else {
      guarded(*c, "onKeyUp", [&] { c->onKeyUp(key); });
    }
  }
}

void Lifecycle::dispatchFileDrop(const std::vector<std::string>& paths) {
  std::vector<Component*> live;
  collectLive(live);
  for (Component* c : live) {
    if (c->isActiveAndEnabled()) guarded(*c, "onFilesDropped", [&] { c->onFilesDropped(paths); });
  }
}

}  // namespace engine
