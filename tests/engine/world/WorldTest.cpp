// The world's lookups, deferred scene loads, templates and objects that survive scenes.
#include "engine/world/World.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/support/Probe.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// Exercises a World through its public calls: finding objects, moving them in the tree, changing
// scenes, copying templates and reading resources. The find fixture is one fixed tree with
// repeated names and inactive objects, so a lookup that picks the wrong candidate is noticed. The
// scene tests register builder functions, request a load and run a frame, because the change
// happens at the end of a frame. They then compare the lifecycle journal, whose exact order is
// part of what is checked.
class FindTest : public ::testing::Test {
 protected:
  FindTest() {
    GameObject& canvas = world.createObject("Canvas");
    panel = &canvas.addChild("Panel");
    hiddenChild = &panel->addChild("GroupBack");
    hiddenChild->setActive(false);
    panel->addChild("Twin").setTag("first");
    panel->addChild("Twin").setTag("second");
    // A second root of the same name, inactive, so "Canvas" and "/Canvas" must both settle on root
    // 0.
    GameObject& inactiveRoot = world.createObject("Canvas");
    inactiveRoot.setActive(false);
    // An active Canvas deeper in the tree: a bare "Canvas" must still give the root, while
    // "Deep/Canvas" reaches this one.
    nested = &panel->addChild("Deep").addChild("Canvas");
  }
  World world;
  GameObject* panel;
  GameObject* hiddenChild;
  GameObject* nested;
};

TEST_F(FindTest, FindsActiveObjectsByNameAndPath) {
  struct Case {
    const char* query;
    GameObject* expected;
  };
  // A leading slash ties the path to a root, so "/Panel" fails. Without it the first name may
  // match at any depth, and an inactive object is not found even by its full path.
  const Case cases[] = {
      {"Canvas", world.root(0)},
      {"/Canvas", world.root(0)},
      {"Panel", panel},
      {"Canvas/Panel", panel},
      {"/Canvas/Panel", panel},
      {"Deep/Canvas", nested},
      {"/Panel", nullptr},
      {"GroupBack", nullptr},  // inactive
      {"/Canvas/Panel/GroupBack", nullptr},
      {"Missing", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(world.find(c.query), c.expected) << c.query;
}

TEST_F(FindTest, ChildLookupsSeeInactiveChildrenAndTakeTheFirstOfTwins) {
  EXPECT_EQ(panel->findChild("GroupBack"), hiddenChild);
  EXPECT_EQ(panel->findChild("Twin")->tag(), "first");
  EXPECT_EQ(world.root(0)->findPath("Panel/GroupBack"), hiddenChild);
  EXPECT_EQ(world.root(0)->findPath("Panel/Nope/GroupBack"), nullptr);
  EXPECT_EQ(world.root(0)->findChild("GroupBack"), nullptr) << "grandchildren are not children";
  EXPECT_EQ(world.findIncludingInactive("GroupBack"), hiddenChild);
}

TEST(WorldTree, ReparentingKeepsWorldPositionOnRequestAndRefusesCycles) {
  World world;
  GameObject& a = world.createObject("A");
  a.transform().setLocalPosition({100, 50, 0});
  a.transform().setLocalScale({2, 2, 1});
  GameObject& b = world.createObject("B");
  b.transform().setLocalPosition({120, 70, 0});
  // `true` keeps the world position, so the local one is recomputed through the parent: (120 -
  // 100) / 2 = 10.
  b.setParent(&a, true);
  EXPECT_FLOAT_EQ(b.transform().position().x, 120.0f);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, 10.0f);
  EXPECT_EQ(world.rootCount(), 1u);
  LogCapture log;
  // B already sits under A, so this would close a loop. The call leaves A a root and logs an
  // error.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Error, "descendant"));
}

TEST(WorldTree, SiblingOrderMoves) {
  World world;
  GameObject& p = world.createObject("P");
  GameObject& first = p.addChild("1");
  p.addChild("2");
  p.addChild("3");
  // The order becomes 2, 3, 1: the others move up, and the index follows the new place.
  first.setAsLastSibling();
  EXPECT_EQ(p.child(2), &first);
  EXPECT_EQ(first.siblingIndex(), 2u);
  first.setAsFirstSibling();
  EXPECT_EQ(p.child(0), &first);
}

// Two scenes that share a journal. "One" holds a plain probe; "Two" holds a keeper that makes
// itself persistent on its first load and destroys itself on later ones. `keeper_` remembers the
// survivor between loads, as a static instance pointer would in a singleton.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    world.scenes().add(
        "One", [this](World& w) { w.createObject("OneRoot").addComponent<Probe>(journal); });
    world.scenes().add("Two", [this](World& w) {
      GameObject& keeper = w.createObject("Keeper");
      Probe& p = keeper.addComponent<Probe>(journal);
      keeper.addChild("Music").addComponent<Probe>(journal);
      // Set after addComponent, yet still in time: objects made by a scene builder wake only once
      // the builder has finished.
      p.onAwake = [this](Probe& self) {
        // A second keeper removes itself; the first survives scene changes.
        if (keeper_) {
          self.world().destroy(self.gameObject());
        } else {
          keeper_ = &self.gameObject();
          self.world().dontDestroyOnLoad(self.gameObject());
        }
      };
    });
  }
  Journal journal;
  World world;
  GameObject* keeper_ = nullptr;
};

TEST_F(SceneTest, LoadRequestedInAHandlerHappensAtTheEndOfTheFrame) {
  world.loadScene("One");
  world.frame(test::kFrame);
  ASSERT_NE(world.find("OneRoot"), nullptr);
  EXPECT_EQ(world.activeSceneName(), "One");
  EXPECT_EQ(world.find("OneRoot")->sceneName(), "One");
  Probe* p = world.find("OneRoot")->getComponent<Probe>();
  bool stillThereAfterRequest = false;
  p->onUpdate = [&](Probe& self) {
    self.world().loadScene("Two");
    stillThereAfterRequest = self.world().find("OneRoot") != nullptr;
  };
  // Drops the entries from the first load, so the comparison below covers just the change from One
  // to Two.
  journal.clear();
  world.frame(test::kFrame);
  EXPECT_TRUE(stillThereAfterRequest);
  EXPECT_EQ(world.find("OneRoot"), nullptr);
  EXPECT_NE(world.find("Keeper"), nullptr);
  // The old scene is torn down completely before the new one wakes. Each object is woken and
  // enabled before its child, and no "start" appears because that waits for the next frame.
  EXPECT_EQ(journal, (Journal{"OneRoot.onDisable", "OneRoot.onDestroy", "Keeper.awake",
                              "Keeper.onEnable", "Music.awake", "Music.onEnable"}));
}

TEST_F(SceneTest, PersistentObjectSurvivesAndLaterCopiesRemoveThemselves) {
  world.loadScene("Two");
  world.frame(test::kFrame);
  GameObject* first = world.find("Keeper");
  ASSERT_NE(first, nullptr);
  world.loadScene("One");
  world.frame(test::kFrame);
  journal.clear();
  world.loadScene("Two");
  world.frame(test::kFrame);
  // The copy destroys itself in awake, before it was enabled, so it notes onDestroy without
  // onEnable or onDisable. The first keeper adds no entry at all, since the load does not touch
  // it.
  EXPECT_EQ(journal,
            (Journal{"OneRoot.onDisable", "OneRoot.onDestroy", "Keeper.awake", "Keeper.onDestroy"}))
      << "the copy's children never wake, and it is gone before the first frame of the scene";
  int keepers = 0;
  // The comparison adds 1 or 0, which counts the roots named Keeper.
  for (std::size_t i = 0; i < world.rootCount(); ++i) keepers += world.root(i)->name() == "Keeper";
  EXPECT_EQ(keepers, 1);
  EXPECT_EQ(world.find("Keeper"), first);
  EXPECT_TRUE(world.isPersistent(*first));
  EXPECT_EQ(first->sceneName(), World::kPersistentSceneName);
  EXPECT_EQ(world.sceneRoots("Two").size(), 0u) << "the second keeper removed itself";
  EXPECT_EQ(world.sceneRoots(World::kPersistentSceneName), (std::vector<GameObject*>{first}));
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnErrorAndNothingChanges) {
  world.loadScene("One");
  world.frame(test::kFrame);
  LogCapture log;
  world.loadScene("Nowhere");
  world.frame(test::kFrame);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Nowhere"));
  // The refused request must not unload the current scene either, even after a frame in which a
  // load would have happened.
  EXPECT_EQ(world.activeSceneName(), "One");
  EXPECT_NE(world.find("OneRoot"), nullptr);
}

TEST(Templates, InstantiateBuildsACopyUnderTheParentThenWakesIt) {
  Journal journal;
  World world;
  world.resources().registerTemplate("PrefabObject/ViewThumb", [&](GameObject& root) {
    root.transform().setSize({100, 80});
    // The handler is assigned after the component is added, and ImageLock is added later still.
    // "lock found" therefore proves that awake waits until the whole template is built.
    root.addComponent<Probe>(journal).onAwake = [&](Probe& self) {
      journal.push_back(self.gameObject().findChild("ImageLock") ? "lock found" : "lock missing");
    };
    root.addChild("ImageLock");
  });
  GameObject& group = world.createObject("GroupImageThumb");
  GameObject* a = world.instantiate("PrefabObject/ViewThumb", &group);
  GameObject* b = world.instantiate("PrefabObject/ViewThumb", &group);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // The copy is named after the last part of the template's path.
  EXPECT_EQ(a->name(), "ViewThumb");
  EXPECT_EQ(a->parent(), &group);
  EXPECT_EQ(journal, (Journal{"ViewThumb.awake", "lock found", "ViewThumb.onEnable",
                              "ViewThumb.awake", "lock found", "ViewThumb.onEnable"}));
  LogCapture log;
  EXPECT_EQ(world.instantiate("PrefabObject/Nope"), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Error, "PrefabObject/Nope"));
}

TEST(WorldResources, TheDataFolderIsSearchedBeforeTheAssets) {
  test::TempDir data, assets;
  std::filesystem::create_directories(data.path() / "gfx");
  std::filesystem::create_directories(assets.path() / "gfx");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // world reads it.
  std::ofstream(data.path() / "gfx/Own.txt") << "player's";
  std::ofstream(assets.path() / "gfx/Own.txt") << "packaged";
  std::ofstream(assets.path() / "gfx/Packaged.txt") << "packaged only";
  WorldConfig config;
  config.dataFolder = data.path();
  config.assetRoots = {assets.path()};
  World world(config);
  // Both folders hold this file and the data folder wins. Names are given without the extension,
  // and a file missing there is looked up in the asset roots.
  EXPECT_EQ(world.resources().loadText("gfx/Own"), "player's");
  EXPECT_EQ(world.resources().loadText("gfx/Packaged"), "packaged only");
}

}  // namespace
}  // namespace engine
