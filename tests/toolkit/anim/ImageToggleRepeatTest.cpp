// Picture toggles and endless picture cycles on images, frame by frame, and the frames a
// cycle asks of the main loop.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Image.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"
#include "toolkit/anim/UImageToggleScript.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using toolkit::test::nameOf;
using toolkit::test::sprites;

namespace {

TEST(ImageToggle, ShowsNothingUntilAskedThenOnOrOff) {
  toolkit::test::UiWorld ui;
  engine::GameObject& button = ui.add("ButtonSound", &ui.canvas());
  auto& image = button.addComponent<engine::ui::Image>();
  auto& toggle = button.addComponent<UImageToggleScript>();
  const auto pics = sprites(2, "Sound");
  toggle.PSpriteOn = pics[0];
  toggle.PSpriteOff = pics[1];
  ui.frames(3);
  EXPECT_EQ(image.sprite(), nullptr);

  toggle.setImageOffOrOn(false);
  EXPECT_EQ(nameOf(image.sprite()), "Sound1");
  toggle.switchImage();
  EXPECT_EQ(nameOf(image.sprite()), "Sound0");
  EXPECT_TRUE(toggle.PIsOffOrOn);
  toggle.setImageOff();
  toggle.setImageOn();
  EXPECT_EQ(nameOf(image.sprite()), "Sound0");
}

class RepeatTest : public ::testing::Test {
 protected:
  RepeatTest() {
    engine::GameObject& next = ui.add("ButtonNext", &ui.canvas());
    image = &next.addComponent<engine::ui::Image>();
    repeat = &next.addComponent<UImageRepeatAnimateScript>();
    repeat->Sprites = sprites(4);
  }
  // Steps of 0.125 s, exact in binary, so that frame edges fall on step counts.
  void steps(int count) { ui.frames(count, 0.125f); }
  std::string shown() const { return nameOf(image->sprite()); }

  toolkit::test::UiWorld ui;
  engine::ui::Image* image;
  UImageRepeatAnimateScript* repeat;
};

TEST_F(RepeatTest, FrameFollowsTotalAnimatingTime) {
  steps(21);  // 2.625 s: floor(5.25) mod 4 = 1
  EXPECT_EQ(shown(), "F1");
  repeat->stopAnimate();
  repeat->setImageByIndex(0);
  EXPECT_EQ(shown(), "F0");
  steps(20);
  EXPECT_EQ(shown(), "F0") << "stopped";
  repeat->playAnimate();
  steps(1);  // 2.75 s of animating time, not 0.125 s
  EXPECT_EQ(shown(), "F1");
  steps(2);  // 3.0 s: frame 6 mod 4
  EXPECT_EQ(shown(), "F2");
}

TEST_F(RepeatTest, DisabledImageStopsTheClock) {
  steps(3);
  EXPECT_EQ(shown(), "F0");
  image->setEnabled(false);
  steps(10);
  image->setEnabled(true);
  steps(1);  // 0.5 s in all
  EXPECT_EQ(shown(), "F1");
}

TEST_F(RepeatTest, LongFrameSkipsPictures) {
  repeat->FrameDuration = 0.125f;
  ui.frames(1, 0.3125f);
  EXPECT_EQ(shown(), "F2") << "F1 was never shown";
}

TEST_F(RepeatTest, TheWorldSleepsNoLongerThanToTheNextPicture) {
  steps(7);  // 0.875 s: the next picture at 1.0 s
  EXPECT_DOUBLE_EQ(ui.world.idleSeconds(), 0.125);
  repeat->stopAnimate();
  steps(2);
  EXPECT_EQ(ui.world.idleSeconds(), std::numeric_limits<double>::infinity()) << "stopped";
}

TEST_F(RepeatTest, IndexOutsideTheListChangesNothing) {
  repeat->IsPlayAnimateAtStart = false;
  steps(1);
  EXPECT_FALSE(repeat->getIsAnimate());
  repeat->setImageByIndex(3);
  for (int index : {-1, 4}) {
    repeat->setImageByIndex(index);
    EXPECT_EQ(shown(), "F3") << index;
  }
}

}  // namespace
