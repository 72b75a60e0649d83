// Keyboard play over a grid of buttons: Tab and the arrows move the focus in reading order
// and by direction, the ring follows the focused button, Enter and Space click it through
// the pointer path, Escape presses "ButtonReturn", and hidden or disabled controls are passed;
// draggable pieces are picked, dragged onto the next one chosen, or let go with Escape; an
// open message keeps the focus to its own button, which Escape presses.
#include "toolkit/focus/UFocusNavigator.h"

#include <gtest/gtest.h>

#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "toolkit/support/UiFixture.h"

namespace Assets::Scripts::UUtility {
namespace {

using engine::GameObject;

class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    // a 2 x 2 grid around the centre, and a return button at the bottom
    button("TopLeft", -100, 100);
    button("TopRight", 100, 100);
    button("BottomLeft", -100, -100);
    button("BottomRight", 100, -100);
    button("ButtonReturn", 0, -300);
    ui.world.createObject("Focus").addComponent<UFocusNavigator>();
    ui.frames(1);
  }
  ~FocusTest() override { ui.world.destroy(*ui.world.find("Focus")); }

  GameObject& button(const std::string& name, float x, float y) {
    GameObject& o = ui.add(name, &ui.canvas());
    o.transform().setLocalPosition({x, y, 0.0f});
    o.transform().setSize({80.0f, 60.0f});
    o.addComponent<engine::ui::Image>();
    o.addComponent<engine::ui::Button>().onClick().add([this, name] { clicks += name + " "; });
    return o;
  }
  void key(engine::Key pressed) {
    ui.world.pushInput(engine::KeyEvent{pressed, true});
    ui.world.pushInput(engine::KeyEvent{pressed, false});
    ui.frames(2);
  }
  std::string focusedName() {
    GameObject* f = UFocusNavigator::getInstance()->focused();
    return f ? f->name() : "none";
  }

  toolkit::test::UiWorld ui;
  std::string clicks;
};

TEST_F(FocusTest, TabWalksInReadingOrderAndArrowsMoveByDirection) {
  EXPECT_EQ(focusedName(), "none") << "no ring until a key asks for one";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopLeft");
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopRight");
  key(engine::Key::Down);
  EXPECT_EQ(focusedName(), "BottomRight");
  key(engine::Key::Left);
  EXPECT_EQ(focusedName(), "BottomLeft");
  key(engine::Key::Left);
  EXPECT_EQ(focusedName(), "BottomLeft") << "nothing further left";
  key(engine::Key::Down);
  EXPECT_EQ(focusedName(), "ButtonReturn");
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopLeft") << "Tab wraps round";
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, ShiftTabWalksBackwardsAndWrapsRound) {
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "TopLeft");
  ui.world.pushInput(engine::KeyEvent{engine::Key::LeftShift, true});
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonReturn") << "backwards from the first wraps to the last";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "BottomRight");
  ui.world.pushInput(engine::KeyEvent{engine::Key::LeftShift, false});
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonReturn") << "without Shift, Tab goes forwards again";
}

TEST_F(FocusTest, TheRingSurroundsTheFocusedButton) {
  key(engine::Key::Right);
  GameObject* ring = ui.world.find("TopLeft/FocusRing");
  ASSERT_NE(ring, nullptr);
  const engine::RectF target = engine::designRect(*ui.world.find("TopLeft"));
  const engine::RectF top = engine::designRect(*ring->child(0));
  EXPECT_LT(top.x, target.x);
  EXPECT_GT(top.x + top.w, target.x + target.w);
  EXPECT_LT(top.y + top.h, target.y + 0.5f);
  key(engine::Key::Right);
  EXPECT_EQ(ui.world.find("TopLeft/FocusRing"), nullptr);
  EXPECT_NE(ui.world.find("TopRight/FocusRing"), nullptr) << "the ring moved along";
}

TEST_F(FocusTest, EnterSpaceAndEscapePressThroughThePointerPath) {
  key(engine::Key::Tab);
  key(engine::Key::Return);
  key(engine::Key::Right);
  key(engine::Key::Space);
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "TopLeft TopRight ButtonReturn ");
}

TEST_F(FocusTest, APickedPieceIsDraggedOntoTheChosenOneOrLetGo) {
  // two draggable pieces above the grid, each reporting where a drag ended
  std::string drops;
  for (const auto& [name, x] : {std::pair{"PieceA", -100.0f}, std::pair{"PieceB", 100.0f}}) {
    GameObject& o = ui.add(name, &ui.canvas());
    o.transform().setLocalPosition({x, 300.0f, 0.0f});
    o.transform().setSize({80.0f, 80.0f});
    o.addComponent<engine::ui::Image>();
    auto& trigger = o.addComponent<engine::ui::EventTrigger>();
    trigger.on(engine::PointerEventType::BeginDrag).add([](engine::PointerEventData&) {});
    trigger.on(engine::PointerEventType::EndDrag).add([&drops, name](engine::PointerEventData& d) {
      drops += std::string(name) + "@" + std::to_string(static_cast<int>(d.position.x)) + " ";
    });
  }
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "PieceA");
  key(engine::Key::Return);
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), ui.world.find("PieceA"));
  EXPECT_NE(ui.world.find("PieceA/PickRing"), nullptr);
  key(engine::Key::Escape);
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), nullptr);
  EXPECT_EQ(ui.world.find("PieceA/PickRing"), nullptr);
  EXPECT_EQ(clicks, "") << "Escape let go of the pick instead of going back";

  key(engine::Key::Return);
  key(engine::Key::Right);
  key(engine::Key::Return);
  EXPECT_EQ(drops, "PieceA@340 ") << "dragged from A, released over B's centre";
  EXPECT_EQ(focusedName(), "PieceA") << "the focus follows the moved piece";
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), nullptr);
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, HiddenAndDisabledControlsAreSkipped) {
  ui.world.find("TopRight")->getComponent<engine::ui::Button>()->setInteractable(false);
  ui.world.find("BottomLeft")->setActive(false);
  ui.world.find("TopLeft")->getComponent<engine::ui::Image>()->setEnabled(false);  // not shown
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "BottomRight");
  // the focused control disappears: the ring goes with the focus
  ui.world.find("BottomRight")->setActive(false);
  ui.frames(1);
  EXPECT_EQ(focusedName(), "none");
  key(engine::Key::Return);
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, AnOpenMessageKeepsTheFocusAndEscapeClosesIt) {
  // a full-screen shade over the grid and the return button, with an OK button on it
  GameObject& shade = ui.add("Shade", &ui.canvas());
  shade.transform().setSize({480.0f, 800.0f});
  shade.addComponent<engine::ui::Image>();
  GameObject& ok = button("ButtonOK", 0, 0);
  ok.setParent(&shade, false);
  ok.getComponent<engine::ui::Button>()->onClick().add([&shade] { shade.setActive(false); });
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonOK") << "the covered buttons cannot be pressed";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonOK");
  key(engine::Key::Escape);
  EXPECT_FALSE(shade.activeSelf()) << "Escape pressed the message's only button";
  EXPECT_EQ(clicks, "ButtonOK ");
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "ButtonOK ButtonReturn ") << "with the message gone, Escape goes back";
}

TEST_F(FocusTest, EscapeLeavesAScreenThatALiftedTouchCloses) {
  for (const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight", "ButtonReturn"})
    ui.world.find(name)->setActive(false);
  GameObject& picture = ui.add("Instructions", &ui.canvas());
  picture.transform().setSize({480.0f, 800.0f});
  picture.addComponent<engine::ui::Image>();
  auto& trigger = picture.addComponent<engine::ui::EventTrigger>();
  trigger.on(engine::PointerEventType::Down).add([](engine::PointerEventData&) {});
  trigger.on(engine::PointerEventType::Up).add([this](engine::PointerEventData&) {
    clicks += "Instructions ";
  });
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "Instructions ");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
