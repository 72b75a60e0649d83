// Lifecycle order of behaviours: waking a built tree, start before the first update,
// enabling and activation, destruction in reverse order.
#include "engine/scene/Lifecycle.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// The `true` passed to Probe makes it journal start and update as well. Probes added without it,
// as in the destroy test below, leave no such entries even though frames run. All three objects
// here pass it, because the order of those two hooks is what the test compares.
TEST(Lifecycle, BuiltTreeWakesInTreeOrderAndStartsBeforeFirstUpdate) {
  Journal j;
  World world;
  world.build([&] {
    GameObject& a = world.createObject("A");
    a.addComponent<Probe>(j, true);
    GameObject& b = a.addChild("B");
    b.addComponent<Probe>(j, true);
    a.addChild("C").addComponent<Probe>(j, true);
    EXPECT_TRUE(j.empty()) << "nothing wakes while the builder runs";
  });
  EXPECT_EQ(j,
            (Journal{"A.awake", "A.onEnable", "B.awake", "B.onEnable", "C.awake", "C.onEnable"}));
  j.clear();
  // One frame does both passes: every pending start runs before the first update, so the journal
  // reads A, B, C start and then A, B, C update, not start and update object by object.
  world.frame(test::kFrame);
  EXPECT_EQ(j, (Journal{"A.start", "B.start", "C.start", "A.update", "B.update", "C.update"}));
}

TEST(Lifecycle, WakeOrderIsTreeOrderWhateverTheBuilderAttachedFirst) {
  Journal j;
  World world;
  world.build([&] {
    GameObject& second = world.createObject("Second");
    GameObject& first = world.createObject("First");
    // Roots have a sibling order too. Second was created first, so moving First to index 0 makes
    // creation order and tree order disagree.
    first.setSiblingIndex(0);
    GameObject& child = first.addChild("Child");
    // Probes are attached as Child, Second, First, which matches neither the tree order nor the
    // creation order. The expected First, Child, Second can therefore come from nothing but a walk
    // over the finished tree.
    child.addComponent<Probe>(j);
    second.addComponent<Probe>(j);
    first.addComponent<Probe>(j);
  });
  EXPECT_EQ(j, (Journal{"First.awake", "First.onEnable", "Child.awake", "Child.onEnable",
                        "Second.awake", "Second.onEnable"}));
}

TEST(Lifecycle, FieldsSetByTheBuilderAreSeenInAwake) {
  Journal j;
  World world;
  std::string seenName;
  world.build([&] {
    GameObject& o = world.createObject("Early");
    Probe& p = o.addComponent<Probe>(j);
    // The hook is set after addComponent has returned. That is early enough only inside build,
    // which holds waking back until the builder ends; outside a build addComponent wakes the
    // component at once and this assignment would come too late.
    p.onAwake = [&](Probe& self) {
      seenName = self.gameObject().findChild("Later") ? "found" : "missing";
    };
    // Added after the hook that looks for it, to show that awake sees the whole built tree and not
    // just what existed when the component was attached.
    o.addChild("Later");
  });
  // Three outcomes are told apart: "found", "missing" if awake ran before the child was added, and
  // an empty string if the hook never ran.
  EXPECT_EQ(seenName, "found");
}

TEST(Lifecycle, DestroyIsDeferredToFrameEndAndRunsInReverse) {
  Journal j;
  World world;
  GameObject* a = nullptr;
  world.build([&] {
    a = &world.createObject("A");
    a->addComponent<Probe>(j);
    a->addChild("B").addComponent<Probe>(j);
  });
  world.frame(test::kFrame);
  j.clear();
  // The handle can be asked whether the object still exists. The raw pointer `a` cannot, and must
  // not be used after the next frame.
  Handle<GameObject> handle(a);
  a->destroy();
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_TRUE(j.empty());
  world.frame(test::kFrame);
  // The two hooks run in opposite directions: onDisable goes down the tree, parent first, and
  // onDestroy comes back up, so B is destroyed while its parent A still exists.
  EXPECT_EQ(j, (Journal{"A.onDisable", "B.onDisable", "B.onDestroy", "A.onDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.rootCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheOthers) {
  Journal j;
  World world;
  GameObject& o = world.createObject("O");
  Probe& first = o.addComponent<Probe>(j);
  o.addComponent<Probe>(j);
  world.frame(test::kFrame);
  j.clear();
  world.destroy(first);
  // Lookup and storage change at different times. getComponents leaves the component out as soon
  // as destroy is called, while the hooks and the drop in componentCount are checked after the
  // next frame.
  EXPECT_EQ(o.getComponents<Probe>().size(), 1u) << "a component being destroyed is not found";
  world.frame(test::kFrame);
  // Both probes write under the name "O", so a single onDisable and a single onDestroy show that
  // the second probe was left alone.
  EXPECT_EQ(j, (Journal{"O.onDisable", "O.onDestroy"}));
  EXPECT_EQ(o.componentCount(), 1u);
}

TEST(Lifecycle, DeactivationDisablesSubtreeAndInactiveObjectsWakeWhenActivated) {
  Journal j;
  World world;
  GameObject* a = nullptr;
  GameObject* hidden = nullptr;
  world.build([&] {
    a = &world.createObject("A");
    a->addComponent<Probe>(j);
    hidden = &a->addChild("Hidden");
    // Deactivated before the probe is attached and while the builder still runs, so the wake pass
    // at the end of build finds the object inactive and passes over it.
    hidden->setActive(false);
    hidden->addComponent<Probe>(j);
  });
  EXPECT_EQ(j, (Journal{"A.awake", "A.onEnable"})) << "an inactive object does not wake";
  j.clear();
  hidden->setActive(true);
  EXPECT_EQ(j, (Journal{"Hidden.awake", "Hidden.onEnable"}));
  j.clear();
  // Hidden's own active flag stays true here; it is disabled because its parent is inactive. That
  // is why reactivating A further down brings Hidden back without a call on Hidden itself.
  a->setActive(false);
  EXPECT_EQ(j, (Journal{"A.onDisable", "Hidden.onDisable"}));
  j.clear();
  world.frame(test::kFrame);
  EXPECT_TRUE(j.empty()) << "inactive objects neither start nor update";
  a->setActive(true);
  // No second awake for either object: waking happens once in a component's life, while onEnable
  // follows every activation.
  EXPECT_EQ(j, (Journal{"A.onEnable", "Hidden.onEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
  Journal j;
  World world;
  Probe* p = nullptr;
  world.build([&] {
    p = &world.createObject("P").addComponent<Probe>(j, true);
    // Disabling the component is not the same as deactivating its object. The object is active, so
    // awake still runs, but onEnable, start and update are held back.
    p->setEnabled(false);
  });
  world.frame(test::kFrame);
  EXPECT_EQ(j, (Journal{"P.awake"}));
  p->setEnabled(true);
  world.frame(test::kFrame);
  // The journal was not cleared, so this also shows that enabling does not repeat awake, and that
  // start, missed in the first frame, is made up before the first update.
  EXPECT_EQ(j, (Journal{"P.awake", "P.onEnable", "P.start", "P.update"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
  Journal j;
  World world;
  GameObject& o = world.createObject("Late");
  world.frame(test::kFrame);
  // No build is running, so awake and onEnable happen inside this call, before it returns. Start
  // waits for the next frame.
  o.addComponent<Probe>(j, true);
  EXPECT_EQ(j, (Journal{"Late.awake", "Late.onEnable"}));
  world.frame(test::kFrame);
  EXPECT_EQ(j, (Journal{"Late.awake", "Late.onEnable", "Late.start", "Late.update"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateIsNotUpdatedInThatWalk) {
  Journal j;
  World world;
  Probe& spawner = world.createObject("Spawner").addComponent<Probe>(j);
  int spawned = 0;
  spawner.onUpdate = [&](Probe& self) {
    // The counter limits this to one child: it is 0 in the first frame and 1 in the second, where
    // nothing more is created.
    if (spawned++ == 0) self.world().createObject("Child").addComponent<Probe>(j, true);
  };
  world.frame(test::kFrame);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Child.update"), 0);
  world.frame(test::kFrame);
  // The counts run over both frames together. Child.start must have happened once by now, but the
  // test leaves open in which of the two frames; for update, the zero above fixes it to the
  // second.
  EXPECT_EQ(std::count(j.begin(), j.end(), "Child.start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Child.update"), 1);
}

TEST(Lifecycle, ThrowingHookIsLoggedAndOthersStillRun) {
  Journal j;
  World world;
  LogCapture log;
  // Bad is created before Good, so its exception is thrown earlier in the update walk and
  // Good.update proves that the walk went on.
  Probe& bad = world.createObject("Bad").addComponent<Probe>(j);
  bad.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
  world.createObject("Good").addComponent<Probe>(j, true);
  world.frame(test::kFrame);
  EXPECT_TRUE(log.contains(LogLevel::Error, "boom"));
  EXPECT_EQ(std::count(j.begin(), j.end(), "Good.update"), 1);
}

TEST(Lifecycle, WorldTeardownDestroysEverythingAlsoWhatTeardownMakes) {
  // Declared outside the inner scope because the probes still write to it while the world is being
  // destroyed.
  Journal j;
  {
    World world;
    Probe& a = world.createObject("A").addComponent<Probe>(j);
    for (int i = 0; i < 20; ++i) world.createObject("Filler " + std::to_string(i));
    // This hook runs during the world's own teardown. The object it makes is woken like any other
    // and must then be destroyed in turn, or its onDestroy would be missing from the journal.
    a.onDestroyed = [&](Probe& self) { self.world().createObject("Late").addComponent<Probe>(j); };
    world.frame(test::kFrame);
    j.clear();
  }
  EXPECT_EQ(j, (Journal{"A.onDisable", "A.onDestroy", "Late.awake", "Late.onEnable",
                        "Late.onDisable", "Late.onDestroy"}));
}

// Hooks that keep making work: each pass stops at its bound with a warning, and what is left
// is done in the next frame instead of being lost.
TEST(Lifecycle, EndlessChainsStopAtTheirBoundWithAWarningAndGoOnNextFrame) {
  Journal j;
  LogCapture log;
  World world;
  // A std::function rather than `auto`, because the lambda has to name itself: each started probe
  // creates another one with the same start hook, so the chain has no natural end.
  std::function<void(Probe&)> spawn = [&](Probe& self) {
    self.world().createObject("Started").addComponent<Probe>(j).onStart = spawn;
  };
  world.createObject("First").addComponent<Probe>(j).onStart = spawn;
  world.frame(test::kFrame);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "start hooks kept waking"));
  // A snapshot after the bounded frame. The next frame must raise it, which shows that the start
  // left waiting was carried over.
  const auto starts = std::count(j.begin(), j.end(), "Started.start");
  world.frame(test::kFrame);
  EXPECT_GT(std::count(j.begin(), j.end(), "Started.start"), starts);

  World chain;
  constexpr int kLinks = 20;  // more than one frame's rounds
  std::vector<GameObject*> links;
  for (int i = 0; i < kLinks; ++i) links.push_back(&chain.createObject("Link"));
  // Stops one short, so the last link has no probe and the chain ends there. Destroying link 0
  // destroys link 1 from its onDestroy, and so on, one link further each time.
  for (int i = 0; i + 1 < kLinks; ++i) {
    GameObject* next = links[i + 1];
    // `next` is captured by value, since the local pointer is gone by the time the hook runs.
    links[i]->addComponent<Probe>(j).onDestroyed = [next](Probe& self) {
      self.world().destroy(*next);
    };
  }
  chain.frame(test::kFrame);
  chain.destroy(*links[0]);
  chain.frame(test::kFrame);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "onDestroy hooks kept destroying"));
  // Some links outlive the first frame because its rounds ran out. The frame after that finishes
  // the remaining ones, so the twenty links take exactly two frames.
  EXPECT_GT(chain.rootCount(), 0u);
  chain.frame(test::kFrame);
  EXPECT_EQ(chain.rootCount(), 0u);
}

TEST(Lifecycle, AFrameInsideAFrameIsRefused) {
  Journal j;
  LogCapture log;
  World world;
  Probe& p = world.createObject("P").addComponent<Probe>(j);
  p.onUpdate = [](Probe& self) { self.world().frame(test::kFrame); };
  world.frame(test::kFrame);
  // The refused inner call does not count as a frame, and the outer one still completes: 1, not 2
  // or 0. Had the inner frame run, onUpdate would have called itself without end.
  EXPECT_EQ(world.time().frameCount(), 1u);
  EXPECT_TRUE(log.contains(LogLevel::Error, "inside a frame"));
}

}  // namespace
}  // namespace engine
