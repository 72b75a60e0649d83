// The hold gate over a small scene: taps and presses shorter than two seconds open nothing and
// empty the ring, a press held two seconds opens once however long it is held after, the ring
// fills as it is held (the gate asking for the frames a still hand does not send), and Enter
// held on the focused gate opens it while Enter elsewhere does not.
#include "toolkit/gate/UHoldGateScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/focus/UFocusNavigator.h"
#include "toolkit/support/UiFixture.h"

namespace Assets::Scripts::UUtility {
namespace {

constexpr float kCentreX = 240.0f, kCentreY = 400.0f;  // the gate, in design pixels

class HoldGateTest : public ::testing::Test {
 protected:
  HoldGateTest() {
    engine::GameObject& gate = ui.add("Gate", &ui.canvas());
    gate.transform().setSize({72.0f, 72.0f});
    gate.addComponent<engine::ui::Image>();
    mGate = &gate.addComponent<UHoldGateScript>();
    mGate->onOpen().add([this] { ++opened; });
    engine::GameObject& other = ui.add("Other", &ui.canvas());
    other.transform().setLocalPosition({0.0f, -200.0f, 0.0f});
    other.transform().setSize({72.0f, 72.0f});
    other.addComponent<engine::ui::Image>();
    other.addComponent<engine::ui::Button>();
    ui.frames(1);
  }

  // Presses the gate, holds it for pSeconds of frames, lets go.
  void hold(float pSeconds) {
    ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Down, kCentreX, kCentreY});
    ui.seconds(pSeconds);
    ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Up, kCentreX, kCentreY});
    ui.frames(2);
  }
  bool ringShown() { return ui.world.find("/Canvas/Gate/RingHold") != nullptr; }

  toolkit::test::UiWorld ui;
  UHoldGateScript* mGate = nullptr;
  int opened = 0;
};

TEST_F(HoldGateTest, ATapOrAShortPressOpensNothingAndEmptiesTheRing) {
  ui.click(kCentreX, kCentreY);
  ui.frames(2);
  for (float seconds : {0.5f, 1.0f, 1.8f}) hold(seconds);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(ringShown());
  EXPECT_EQ(mGate->progress(), 0.0f);
}

TEST_F(HoldGateTest, APressHeldTwoSecondsOpensOnceAndTheRingFillsMeanwhile) {
  ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Down, kCentreX, kCentreY});
  ui.seconds(0.5f);
  EXPECT_TRUE(ringShown());
  ui.frames(1);  // a frame that lights no further dot: nothing else asks for the next one
  EXPECT_LE(ui.world.idleSeconds(), UHoldGateScript::kHoldSeconds / UHoldGateScript::kRingDots)
      << "a pointer held still sends nothing: the gate asks for its frames";
  const int quarter = mGate->litDots();
  EXPECT_GT(quarter, 0);
  ui.seconds(0.7f);
  EXPECT_GT(mGate->litDots(), quarter);
  EXPECT_LT(mGate->litDots(), UHoldGateScript::kRingDots);
  EXPECT_EQ(opened, 0);
  ui.seconds(1.0f);
  EXPECT_EQ(opened, 1);
  ui.seconds(3.0f);
  EXPECT_EQ(opened, 1) << "held on: one opening per press";
  ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Up, kCentreX, kCentreY});
  ui.frames(2);
  hold(2.2f);
  EXPECT_EQ(opened, 2);
}

TEST_F(HoldGateTest, EnterHeldOnTheFocusedGateOpensItAndNowhereElse) {
  ui.world.createObject("Focus").addComponent<UFocusNavigator>();
  ui.frames(1);
  UFocusNavigator& focus = *UFocusNavigator::getInstance();
  focus.setFocused(ui.world.find("/Canvas/Other"));
  ui.world.pushInput(engine::KeyEvent{engine::Key::Return, true});
  ui.seconds(2.5f);
  ui.world.pushInput(engine::KeyEvent{engine::Key::Return, false});
  ui.frames(1);
  EXPECT_EQ(opened, 0) << "Enter held on another control";

  focus.setFocused(ui.world.find("/Canvas/Gate"));
  ui.world.pushInput(engine::KeyEvent{engine::Key::Return, true});
  ui.world.pushInput(engine::KeyEvent{engine::Key::Return, false});
  ui.seconds(2.5f);
  EXPECT_EQ(opened, 0) << "Enter pressed once is a tap";
  ui.world.pushInput(engine::KeyEvent{engine::Key::Return, true});
  ui.seconds(2.2f);
  EXPECT_EQ(opened, 1);
  ui.world.destroy(*ui.world.find("Focus"));
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
