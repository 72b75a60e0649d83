// The raycaster: canvases by sorting order, later elements over earlier ones, rotated and
// scaled rectangles, borders included.
#include "engine/ui/Raycaster.h"

#include <gtest/gtest.h>

#include "engine/support/Probe.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Places image boxes around the centre of the 480 x 800 screen, pixel (240, 400), and asks the
// raycaster what lies under chosen pixels. The first test checks the order of hits across two
// canvases and within one tree; the second checks that rotation and scale change the area that is
// hit. Box sizes are full widths, so a centred box reaches half its size to each side.
TEST(Raycaster, TopmostFirstAcrossCanvasesAndTreeOrder) {
  World world;
  GameObject& front = test::makeCanvas(world);
  front.setName("Front");
  front.getComponent<ui::Canvas>()->setSortingOrder(5);
  GameObject& back = test::makeCanvas(world);  // made later, but sorted below
  test::makeBox(front, "FrontBox", 0, 0, 100, 100).addComponent<ui::Image>();
  GameObject& low = test::makeBox(back, "Low", 0, 0, 300, 300);
  low.addComponent<ui::Image>();
  test::makeBox(low, "High", 0, 0, 50, 50).addComponent<ui::Image>();
  world.frame(test::kFrame);

  std::vector<std::string> names;
  for (const auto& hit : ui::raycastAll(world, {240, 400})) names.push_back(hit.object->name());
  // The higher sorting order wins first; within the back canvas the child High comes before its
  // parent Low.
  EXPECT_EQ(names, (std::vector<std::string>{"FrontBox", "High", "Low"}));
  // 100 pixels out is past FrontBox (50) and High (25) but inside Low (150).
  EXPECT_EQ(ui::raycastTop(world, {240 + 100, 400})->name(), "Low");
  EXPECT_EQ(ui::raycastTop(world, {240 + 150, 400})->name(), "Low") << "borders count";
  EXPECT_EQ(ui::raycastTop(world, {240 + 151, 400}), nullptr);
}

TEST(Raycaster, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn) {
  World world;
  GameObject& canvas = test::makeCanvas(world);
  GameObject& bar = test::makeBox(canvas, "Bar", 0, 0, 200, 20);
  bar.addComponent<ui::Image>();
  bar.transform().setLocalRotation(90.0f);
  // Scale applies along the bar's own axes: its length becomes 200 x 0.5 = 100, and after the turn
  // it reaches 50 pixels up and down but only 10 sideways.
  bar.transform().setLocalScale({0.5f, 1.0f, 1.0f});
  world.frame(test::kFrame);
  EXPECT_NE(ui::raycastTop(world, {240, 400 + 45}), nullptr) << "now vertical, 100 long";
  EXPECT_EQ(ui::raycastTop(world, {240, 400 + 55}), nullptr);
  EXPECT_EQ(ui::raycastTop(world, {240 + 50, 400}), nullptr);
}

}  // namespace
}  // namespace engine
