// Random tree surgery from inside hooks, coroutines and tweens over many frames: every
// component that woke is destroyed exactly once, enables and disables balance, and nothing
// touches freed memory (the sanitizer build checks that part).
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Chaos components roll a die on each update and spawn, destroy, toggle, reparent or reload parts
// of the world they live in, sometimes through a delayed call or a tween's completion. Each one
// tallies its hooks in its own row of a map that belongs to the test, so the figures outlive the
// component. The test compares the rows only after the world is gone, when every hook has had its
// chance to run.
struct Counts {
  int awake = 0, enable = 0, disable = 0, destroy = 0;
};

class Chaos : public Behaviour {
 public:
  Chaos(std::map<int, Counts>& counts, std::mt19937& random, int id)
      : counts_(counts), random_(random), id_(id) {}

 protected:
  void awake() override { ++counts_[id_].awake; }
  void onEnable() override { ++counts_[id_].enable; }
  void onDisable() override { ++counts_[id_].disable; }
  void onDestroy() override {
    ++counts_[id_].destroy;
    if (roll(10) == 0) spawn(nullptr);  // teardown may create objects too
  }
  void update(float) override {
    // Four of the fourteen results spawn and two do nothing, so the tree tends to grow despite the
    // destroying.
    switch (roll(14)) {
      case 0:
      case 9:
      case 10:
      case 11:
        spawn(roll(2) ? &gameObject() : nullptr);
        break;
      case 1:
        if (GameObject* o = pick()) o->destroy();
        break;
      case 2:
        if (GameObject* o = pick()) o->setActive(!o->activeSelf());
        break;
      case 3:
        // The object picked may be a descendant of this one, so setParent is also asked to form
        // cycles.
        if (GameObject* o = pick(); o && o != &gameObject())
          gameObject().setParent(roll(2) ? o : nullptr, true);
        break;
      case 4:
        gameObject().setAsFirstSibling();
        break;
      case 5:
        // The delay is 0 to 0.15 s and the callback uses this, so it must not run once the
        // component is gone.
        delayRun(0.05f * static_cast<float>(roll(4)), [this] {
          if (GameObject* o = pick()) o->destroy();
        });
        break;
      case 6: {
        auto& group = gameObject().getComponent<ui::CanvasGroup>()
                          ? *gameObject().getComponent<ui::CanvasGroup>()
                          : gameObject().addComponent<ui::CanvasGroup>();
        auto t = world().tweens().play(Tween::fadeGroup(group, 0.0f, 0.1f));
        // The object may be destroyed during the 0.1 s fade. The handle then gives null, where a
        // plain pointer would dangle.
        Handle<GameObject> self(&gameObject());
        t->onComplete([self] {
          if (GameObject* o = self.get()) o->setActive(!o->activeSelf());
        });
        break;
      }
      case 7:
        if (auto* c = gameObject().getComponent<Chaos>(); c && c != this) world().destroy(*c);
        break;
      case 8:
        // Together with the outer roll this comes up about once in 560 updates, so a scene usually
        // lives long enough to grow.
        if (roll(40) == 0) world().loadScene("Chaos");
        break;
      default:
        break;
    }
  }

 private:
  int roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  GameObject* pick() {
    World& w = world();
    // Without a root there is nothing to choose, and roll(0) would divide by zero.
    if (w.rootCount() == 0) return nullptr;
    GameObject* o = w.root(static_cast<std::size_t>(roll(static_cast<int>(w.rootCount()))));
    while (o->childCount() > 0 && roll(2))
      o = o->child(static_cast<std::size_t>(roll(static_cast<int>(o->childCount()))));
    return o;
  }
  void spawn(GameObject* parent) {
    // Caps the growth, and also ends the chain when objects spawned during teardown are destroyed
    // in turn.
    if (counts_.size() > 400) return;
    GameObject& o = world().createObject("Spawn", parent);
    const int id = static_cast<int>(counts_.size());
    // Adds the zeroed row now, so the next component gets a new id even if this one never wakes.
    counts_[id];
    o.addComponent<Chaos>(counts_, random_, id);
  }

  std::map<int, Counts>& counts_;
  std::mt19937& random_;
  int id_;
};

TEST(LifecycleChaos, EveryWokenComponentIsDestroyedOnceAndEnablesBalance) {
  // Fixed seeds give the same random sequence on each run, so a failure can be repeated from the
  // seed it prints.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::map<int, Counts> counts;
    std::mt19937 random(seed);
    {
      // Leaving this block destroys the world and so runs the remaining hooks. The map and the
      // generator are declared outside it because those hooks still use them.
      World world;
      world.scenes().add("Chaos", [&](World& w) {
        for (int i = 0; i < 8; ++i) {
          const int id = static_cast<int>(counts.size());
          counts[id];
          w.createObject("Root").addComponent<Chaos>(counts, random, id);
        }
      });
      world.loadScene("Chaos");
      for (int frame = 0; frame < 300; ++frame) world.frame(1.0f / 30.0f);
    }
    EXPECT_GT(counts.size(), 60u) << "seed " << seed << ": too little happened to prove anything";
    for (const auto& [id, c] : counts) {
      ASSERT_LE(c.awake, 1) << "seed " << seed << " id " << id;
      // A component that never woke passes with zero on both sides.
      ASSERT_EQ(c.destroy, c.awake) << "seed " << seed << " id " << id;
      ASSERT_EQ(c.enable, c.disable) << "seed " << seed << " id " << id;
    }
  }
}

}  // namespace
}  // namespace engine
