// What scripts see of a scene: rectangles in design pixels (y down), centres of active
// objects by path, and the text dump with flags, components, rectangles and escaped texts.
#include "engine/script/SceneProbe.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Every test gets its own world with the same small scene, loaded and run for one frame. The
// numbers in the tests below all follow from the sizes and positions set here.
class SceneProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().add("Probe", [this](World& w) {
      GameObject& canvas = w.createObject("Canvas");
      canvas.addComponent<ui::Canvas>();
      GameObject& box = w.createObject("Box", &canvas);
      box.transform().setSize({100, 50});
      // Local y points up and design y points down, so the centre is 240 - 140 = 100 across and
      // 400 - 300 = 100 down. Taking off half of 100 x 50 gives the corner (50, 75).
      box.transform().setLocalPosition({-140, 300, 0});  // canvas centre is (240, 400)
      box.addComponent<ui::Image>();
      GameObject& turned = w.createObject("Turned", &canvas);
      turned.transform().setSize({100, 20});
      // A quarter turn swaps the extents: 100 x 20 is reported as a 20 x 100 box around the canvas
      // centre, with its corner at (230, 350).
      turned.transform().setLocalRotation(90);
      GameObject& hidden = w.createObject("Hidden", &canvas);
      hidden.setActive(false);
      // Created last but a child of Box, so the dump must list it right after Box and ahead of
      // Turned.
      GameObject& label = w.createObject("Label", &box);
      label.transform().setSize({80, 30});
      label.addComponent<ui::Text>("Say \"hi\"\n你好", 20);
    });
    world.loadScene("Probe");
    world.frame(1.0f / 30.0f);
  }
  World world;
};

TEST_F(SceneProbeTest, RectanglesAndCentresAreInDesignPixels) {
  const RectF box = designRect(*world.find("/Canvas/Box"));
  EXPECT_FLOAT_EQ(box.x, 50);
  EXPECT_FLOAT_EQ(box.y, 75);
  EXPECT_FLOAT_EQ(box.w, 100);
  EXPECT_FLOAT_EQ(box.h, 50);
  const RectF turned = designRect(*world.find("/Canvas/Turned"));
  // Compared with a tolerance because the rotation leaves small rounding errors.
  EXPECT_NEAR(turned.w, 20, 1e-3);
  EXPECT_NEAR(turned.h, 100, 1e-3);
  const auto centre = designCentre(world, "/Canvas/Box/Label");
  ASSERT_TRUE(centre);
  EXPECT_FLOAT_EQ(centre->first, 100);
  EXPECT_FLOAT_EQ(centre->second, 100);
  // An inactive object and a path that does not exist give the same empty result, so a caller
  // cannot tell them apart.
  EXPECT_FALSE(designCentre(world, "/Canvas/Hidden"));
  EXPECT_FALSE(designCentre(world, "/Canvas/Nothing"));
}

TEST_F(SceneProbeTest, DumpShowsEveryObjectInTreeOrder) {
  // Quotes and line breaks in texts are escaped, which keeps each object on one line; other
  // characters stay as they are. Hidden is listed although inactive, with the 100 x 100 size it
  // has without any setSize.
  EXPECT_EQ(dumpScene(world),
            "/Canvas active [Canvas] rect 0 0 480 800\n"
            "/Canvas/Box active [Image] rect 50 75 100 50\n"
            "/Canvas/Box/Label active [Text] rect 60 85 80 30 text \"Say \\\"hi\\\"\\n你好\"\n"
            "/Canvas/Turned active [] rect 230 350 20 100\n"
            "/Canvas/Hidden inactive [] rect 190 350 100 100\n");
}

}  // namespace
}  // namespace engine
