// The skeletons new behaviours are written from: they attach and run without effect, the
// view skeleton logs its " Start" line once, and the template skeleton's copies sit at the
// origin.
#include <gtest/gtest.h>

#include <concepts>

#include "engine/log/Log.h"
#include "toolkit/skeleton/ChildTemplate.h"
#include "toolkit/skeleton/FatherTemplate.h"
#include "toolkit/skeleton/InstantiateTemplate.h"
#include "toolkit/skeleton/ViewTemplate.h"
#include "toolkit/skeleton/ViewTemplate2.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::GameObject;
using engine::LogLevel;

// Attaches the skeleton behaviours to plain objects, runs them for a few frames and checks that
// they leave no trace beyond one log line. The instantiating skeleton is tested through a subclass
// that opens its two copying methods, once with a registered template and once with a function
// passed in directly. Its copies must end up at the origin whatever position the template set, and
// an unregistered template must give an error and no object.
static_assert(std::derived_from<ChildTemplate, FatherTemplate>);

namespace {

TEST(Skeleton, ViewTemplateLogsStartOnceBeforeItsFirstFrame) {
  toolkit::test::UiWorld ui;
  // The capture starts before the components are added, so anything logged while they are created
  // would be caught.
  engine::LogCapture log;
  GameObject& object = ui.add("View", nullptr);
  auto& view = object.addComponent<ViewTemplate>();
  object.addComponent<ViewTemplate2>();
  object.addComponent<ChildTemplate>();
  EXPECT_TRUE(log.entries().empty()) << "nothing when created";
  // Three frames, so a start that ran again on each frame would leave more than one line.
  ui.frames(3);
  // The hooks are called by hand, and the object is then switched off and destroyed. None of this
  // may add to the log.
  view.setBeforeStart();
  view.setViewByXXX();
  view.resetUI();
  view.onClick_GenericByName();
  object.setActive(false);
  object.destroy();
  ui.frames(1);
  const auto lines = log.entries();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].message, "ViewTemplate Start");
}

// The using declarations make the two copying methods public so that the tests can call them.
class TankMaker : public InstantiateTemplate {
 public:
  using InstantiateTemplate::bornObjectByPrefabObject;
  using InstantiateTemplate::bornObjectByPrefabPath;
};

TEST(Skeleton, InstantiateTemplateCopiesTemplatesAtTheOrigin) {
  toolkit::test::UiWorld ui;
  auto& maker = ui.add("Maker", nullptr).addComponent<TankMaker>();
  // Moves and turns the root on purpose, so a copy at the origin proves that the maker resets it.
  // The child shows that the template function really ran.
  const auto offOrigin = [](GameObject& root) {
    root.transform().setLocalPosition({3, 4, 0});
    root.transform().setLocalRotation(45);
    root.world().createObject("Turret", &root);
  };
  // Must be registered before bornObjectByPrefabPath runs, since that method finds the template by
  // this path.
  ui.world.resources().registerTemplate(InstantiateTemplate::kTankPrefabPath, offOrigin);
  maker.bornObjectByPrefabPath();
  maker.bornObjectByPrefabObject("Jeep", offOrigin);
  for (const char* name : {"TankObject", "Jeep"}) {
    GameObject* copy = ui.world.find(name);
    ASSERT_NE(copy, nullptr) << name;
    // The template left the root at (3, 4, 0) turned by 45, so both values must have been cleared
    // after it ran.
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{0, 0, 0})) << name;
    EXPECT_EQ(copy->transform().localRotation(), 0.0f) << name;
    EXPECT_NE(copy->findChild("Turret"), nullptr) << name;
  }
}

TEST(Skeleton, InstantiateTemplateWithoutTheTankLogsAnError) {
  toolkit::test::UiWorld ui;
  auto& maker = ui.add("Maker", nullptr).addComponent<TankMaker>();
  engine::LogCapture log;
  // Nothing is registered under the path in this world, so the method has to cope with a failed
  // instantiation and leaves no half-made "TankObject" behind.
  maker.bornObjectByPrefabPath();
  EXPECT_TRUE(log.contains(LogLevel::Error, InstantiateTemplate::kTankPrefabPath));
  EXPECT_EQ(ui.world.find("TankObject"), nullptr);
}

}  // namespace
