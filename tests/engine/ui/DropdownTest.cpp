// The drop-down list: selection and notification, its caption, opening on a click and
// choosing an option with the pointer.
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/support/Probe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void click(World& world, float x, float y) {
  for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
    world.pushInput(PointerEvent{phase, x, y});
  world.frame(test::kFrame);
}

TEST(Dropdown, SelectingNotifiesAndShowsTheCaption) {
  World world;
  GameObject& canvas = test::makeCanvas(world);
  ui::Dropdown* dropdown = nullptr;
  world.build([&] {
    GameObject& d = test::makeBox(canvas, "Dropdown", 0, 0, 200, 40);
    d.addComponent<ui::Image>();
    dropdown = &d.addComponent<ui::Dropdown>();
    dropdown->setOptions({"English", "繁體中文", "English"});
    test::makeBox(d, "Label", 0, 0, 200, 40).addComponent<ui::Text>();
  });
  std::vector<int> changes;
  dropdown->onValueChanged().add([&](int i) { changes.push_back(i); });
  ui::Text* label = dropdown->gameObject().findChild("Label")->getComponent<ui::Text>();
  EXPECT_EQ(label->text(), "English");
  dropdown->setValue(1);
  EXPECT_EQ(label->text(), "繁體中文");
  dropdown->setValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));

  // Click opens the list below; the second option sits 60 pixels below the centre.
  click(world, 240, 400);
  ASSERT_TRUE(dropdown->isOpen());
  click(world, 240, 400 + 20 + 40 + 20);
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(changes.back(), 1);
  EXPECT_EQ(world.eventSystem().selected(), nullptr)
      << "the option, not the list, was pressed last";
}

}  // namespace
}  // namespace engine
