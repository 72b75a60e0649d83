// The other picture behaviours, frame by frame: one-shot flip-books on images and sprites,
// pictures by index, the sprite cycle and toggle, the walking figure, the spinning image,
// the joystick and the scrolling text box.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/anim/UIJoystickScript.h"
#include "toolkit/anim/UIScrollTextScript.h"
#include "toolkit/anim/UImageAnimateScript.h"
#include "toolkit/anim/UImageChangeScript.h"
#include "toolkit/anim/UImageRotateScript.h"
#include "toolkit/anim/USpriteAnimateScript.h"
#include "toolkit/anim/USpriteChangeScript.h"
#include "toolkit/anim/USpriteRepeatAnimateScript.h"
#include "toolkit/anim/USpriteToggleScript.h"
#include "toolkit/anim/USpriteWalkScript.h"
#include "toolkit/lookup/UTransfomUtil.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using toolkit::test::nameOf;
using toolkit::test::sprites;

namespace {

// Puts picture behaviours on a fresh UiWorld in each test, advances time with ui.frames(count,
// seconds) and checks the sprite, angle or log line that results. Time moves only in those calls,
// so a picture seen straight after a play or set call was put there by the call itself. Names such
// as F0 and F1 come from sprites(n), and nameOf turns the shown sprite back into its name. Where a
// picture lasts 0.25 s, two steps make one picture, and since both values are exact in binary a
// change falls on a known step.
constexpr float kStep = 0.125f;  // exact in binary

TEST(FlipBook, ImageFlipBookPlaysForwardThenBackwardAndStops) {
  toolkit::test::UiWorld ui;
  engine::GameObject& object = ui.add("Image", &ui.canvas());
  auto& image = object.addComponent<engine::ui::Image>();
  auto& book = object.addComponent<UImageAnimateScript>();
  book.Sprites = sprites(3);
  book.FrameDuration = 0.25f;
  ui.frames(1, kStep);
  EXPECT_EQ(image.sprite(), nullptr) << "nothing plays by itself";

  book.playForward();
  std::vector<std::string> seen{nameOf(image.sprite())};
  // Eight steps are 1 s, longer than the 0.75 s that three pictures fill, so a book that wrapped
  // round would add a second F0 to the list.
  for (int i = 0; i < 8; ++i) {
    ui.frames(1, kStep);
    // Only changes are recorded, so the list checks the order of the pictures and not the step on
    // which each one came.
    if (seen.back() != nameOf(image.sprite())) seen.push_back(nameOf(image.sprite()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"F0", "F1", "F2"}));
  EXPECT_FALSE(book.isPlaying());

  book.playBackward();
  EXPECT_EQ(nameOf(image.sprite()), "F2");
  ui.frames(1, 0.3125f);  // a long frame moves one picture only
  EXPECT_EQ(nameOf(image.sprite()), "F1");
  // Two steps are a full 0.25 s, so F0 is due whether or not the 0.0625 s left over from the long
  // frame is carried on. The book already counts as stopped when F0 appears; no further duration
  // has to pass.
  ui.frames(2, kStep);
  EXPECT_EQ(nameOf(image.sprite()), "F0");
  EXPECT_FALSE(book.isPlaying());
}

// Play is called before the component has had a single frame, so each direction needs a world of
// its own. The first picture must show at once: F0 going forward, F2 going backward.
TEST(FlipBook, ImageFlipBookPlaysWhenStartedBeforeItsFirstFrame) {
  const struct {
    bool forward;
    std::vector<std::string> seen;
  } cases[] = {{true, {"F0", "F1", "F2"}}, {false, {"F2", "F1", "F0"}}};
  for (const auto& c : cases) {
    toolkit::test::UiWorld ui;
    engine::GameObject& object = ui.add("Image", &ui.canvas());
    auto& image = object.addComponent<engine::ui::Image>();
    auto& book = object.addComponent<UImageAnimateScript>();
    book.Sprites = sprites(3);
    book.FrameDuration = 0.25f;
    c.forward ? book.playForward() : book.playBackward();
    std::vector<std::string> seen{nameOf(image.sprite())};
    for (int i = 0; i < 8; ++i) {
      ui.frames(1, kStep);
      if (seen.back() != nameOf(image.sprite())) seen.push_back(nameOf(image.sprite()));
    }
    EXPECT_EQ(seen, c.seen) << c.forward;
    EXPECT_FALSE(book.isPlaying());
  }
}

TEST(FlipBook, SpriteFlipBookRunsItsEndActionOnceWhileTheRendererIsOn) {
  toolkit::test::UiWorld ui;
  engine::GameObject& object = ui.add("Sprite", nullptr);
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  auto& book = object.addComponent<USpriteAnimateScript>();
  book.PSprites = sprites(2);
  book.setFrameDuration(0.25f);
  int ends = 0;
  book.setActionAnimateEnd([&] { ++ends; });
  ui.frames(1, kStep);
  book.playAnimate();
  EXPECT_EQ(nameOf(renderer.sprite()), "F0");
  renderer.setEnabled(false);
  // Four steps are 0.5 s, enough to run this two-picture book to its end, so F0 shows that time
  // with the renderer off is not counted.
  ui.frames(4, kStep);
  EXPECT_EQ(nameOf(renderer.sprite()), "F0") << "no steps while the renderer is off";
  renderer.setEnabled(true);
  ui.frames(2, kStep);
  EXPECT_EQ(nameOf(renderer.sprite()), "F1");
  EXPECT_EQ(ends, 0);
  // F1 appeared after 0.25 s of visible time and keeps its own 0.25 s before the end action runs.
  // The action marks the end of the last picture, not its first showing.
  ui.frames(2, kStep);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(book.isPlaying());
  // Another whole second checks that the book neither starts again nor repeats the action, and
  // that its last picture stays.
  ui.frames(8, kStep);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(nameOf(renderer.sprite()), "F1");
}

TEST(FlipBook, PicturesByIndexIgnoreIndexesOutsideTheList) {
  toolkit::test::UiWorld ui;
  engine::GameObject& ui1 = ui.add("Image", &ui.canvas());
  auto& image = ui1.addComponent<engine::ui::Image>();
  auto& imageChange = ui1.addComponent<UImageChangeScript>();
  engine::GameObject& world1 = ui.add("Sprite", nullptr);
  auto& renderer = world1.addComponent<engine::SpriteRenderer>();
  auto& spriteChange = world1.addComponent<USpriteChangeScript>();
  imageChange.PSprites = spriteChange.PSprites = sprites(3);

  // No frame runs in this test, so both scripts must change their picture inside the call. The
  // capture has to exist before the call whose log line is looked for.
  engine::LogCapture log;
  imageChange.reflashImageByIndex(1);  // before its first frame: the image is fetched again
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "re-point Image"));
  spriteChange.reflashSpriteByIndex(2);
  // With three pictures the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside.
  // Afterwards PSelectedIndex holds the last index asked for, 3, while the image still shows F1.
  for (int index : {-1, 3}) {
    imageChange.reflashImageByIndex(index);
    spriteChange.reflashSpriteByIndex(index);
  }
  EXPECT_EQ(nameOf(image.sprite()), "F1");
  EXPECT_EQ(imageChange.PSelectedIndex, 3) << "the index is kept even when out of range";
  EXPECT_EQ(nameOf(renderer.sprite()), "F2");
}

TEST(FlipBook, SpriteCycleAndToggle) {
  toolkit::test::UiWorld ui;
  engine::GameObject& cycleObject = ui.add("Cycle", nullptr);
  auto& cycleRenderer = cycleObject.addComponent<engine::SpriteRenderer>();
  auto& cycle = cycleObject.addComponent<USpriteRepeatAnimateScript>();
  cycle.Sprites = sprites(3);
  cycle.setFrameDuration(0.25f);
  ui.frames(3, kStep);  // 0.375 s
  EXPECT_EQ(nameOf(cycleRenderer.sprite()), "F1");
  cycle.hide();
  EXPECT_FALSE(cycleRenderer.enabled());
  // Neither the hidden nor the paused 0.5 s may count, which leaves 0.375 + 0.125 = 0.5 s and
  // picture 2. Counting one of them would give 1.0 s, 4 mod 3 = 1 and F1; counting both would give
  // 1.5 s, 6 mod 3 = 0 and F0.
  ui.frames(4, kStep);
  cycle.show();
  cycle.setIsAnimate(false);
  ui.frames(4, kStep);
  cycle.setIsAnimate(true);
  ui.frames(1, kStep);  // 0.5 s of animating time
  EXPECT_EQ(nameOf(cycleRenderer.sprite()), "F2");

  engine::GameObject& toggleObject = ui.add("Toggle", nullptr);
  auto& toggleRenderer = toggleObject.addComponent<engine::SpriteRenderer>();
  auto& toggle = toggleObject.addComponent<USpriteToggleScript>();
  const auto pics = sprites(2, "T");
  toggle.P_SpriteOn = pics[0];
  toggle.P_SpriteOff = pics[1];
  // The first switch shows the off picture, so the toggle counts as on before anything has been
  // set.
  toggle.switchSprite();
  EXPECT_EQ(nameOf(toggleRenderer.sprite()), "T1");
  toggle.setSpriteOn();
  EXPECT_EQ(nameOf(toggleRenderer.sprite()), "T0");
}

TEST(FlipBook, WalkingFigureAlternatesThePicturesOfItsDirection) {
  using Assets::Scripts::CUtility::CEnumDirection;
  toolkit::test::UiWorld ui;
  engine::GameObject& object = ui.add("Walker", nullptr);
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  auto& walk = object.addComponent<USpriteWalkScript>();
  const auto pics = sprites(8, "D");
  walk.PFrameDuration = 0.25f;
  walk.PSpriteUp1 = pics[0], walk.PSpriteUp2 = pics[1], walk.PSpriteDown1 = pics[2],
  walk.PSpriteDown2 = pics[3];
  walk.PSpriteLeft1 = pics[4], walk.PSpriteLeft2 = pics[5], walk.PSpriteRight1 = pics[6],
  walk.PSpriteRight2 = pics[7];
  ui.frames(1, kStep);
  EXPECT_EQ(renderer.sprite(), nullptr) << "no direction shows nothing";

  // The shown picture depends on n, the whole number of 0.25 s durations in the total time: an
  // even n gives the first picture of the pair, an odd n the second. For Up the total is 0.75 s,
  // so n = 3 and Up2, D1, is shown.
  struct Case {
    CEnumDirection direction;
    int steps;
    const char* shown;
  } cases[] = {{CEnumDirection::Right, 1, "D7"},  // 0.25 s: n = 1
               {CEnumDirection::Right, 2, "D6"},  // 0.5 s: n = 2
               {CEnumDirection::Up, 2, "D1"},     // 0.75 s
               {CEnumDirection::Left, 2, "D4"},  {CEnumDirection::Down, 2, "D3"},
               {CEnumDirection::None, 2, "D3"}};
  // All cases use the same walker, and a change of direction does not reset its clock, so each
  // expected picture depends on the steps before it. The step taken with no direction counts too,
  // which is why one more step already reaches 0.25 s. None keeps the last picture.
  for (const Case& c : cases) {
    walk.setCEnumDirection(c.direction);
    ui.frames(c.steps, kStep);
    EXPECT_EQ(nameOf(renderer.sprite()), c.shown) << static_cast<int>(c.direction);
  }
  // While animation is off a new direction is not drawn either, so D3 from the Down case remains.
  walk.setIsAnimate(false);
  walk.setCEnumDirection(CEnumDirection::Up);
  ui.frames(3, kStep);
  EXPECT_EQ(nameOf(renderer.sprite()), "D3");
}

TEST(FlipBook, SpinningImageTurnsClockwiseThreeHundredDegreesPerSecond) {
  toolkit::test::UiWorld ui;
  engine::GameObject& object = ui.add("Spinner", &ui.canvas());
  object.addComponent<engine::ui::Image>();
  object.addComponent<UImageRotateScript>();
  // The very first frame already turns the image, by 300 * 0.125 = 37.5 degrees. Clockwise is
  // negative, and getRotaion reports the angle within a full turn, so -37.5 reads as 322.5 and,
  // after eight steps, -300 reads as 60.
  ui.frames(1, kStep);
  EXPECT_NEAR(UTransfomUtil::getRotaion(object.transform()), 360.0f - 37.5f, 1e-3);
  ui.frames(7, kStep);  // 1 s: -300 degrees
  EXPECT_NEAR(UTransfomUtil::getRotaion(object.transform()), 60.0f, 1e-3);
}

// Builds a 160-wide background with a 60-wide knob as its child, so the knob's local position is
// its offset from the stick's centre. The script sits on the background, and the knob is no
// raycast target, so a press on top of the knob still reaches the script. One frame runs before a
// test starts.
class JoystickTest : public ::testing::Test {
 protected:
  JoystickTest() {
    engine::GameObject& back = ui.add("ImgBg", &ui.canvas());
    back.transform().setSize({160, 160});
    back.transform().setLocalPosition({-100, -200, 0});  // screen centre (240, 400) + offset
    engine::GameObject& knob = ui.add("ImgJoystick", &back);
    knob.transform().setSize({60, 60});
    stick = &back.addComponent<UIJoystickScript>();
    stick->ImgBg = &back.addComponent<engine::ui::Image>();
    auto& knobImage = knob.addComponent<engine::ui::Image>();
    knobImage.setRaycastTarget(false);
    stick->ImgJoystick = &knobImage;
    knobTransform = &knob.transform();
    ui.frames(1);
  }
  // Design coordinates (top-left origin) of a point relative to the stick's centre, y up.
  float designX(float dx) { return 140.0f + dx; }
  // Pointer events count y downwards from the top, so moving up by dy means subtracting it. The
  // centre lies 200 below the middle of the screen, at 400 + 200 = 600.
  float designY(float dy) { return 600.0f - dy; }

  toolkit::test::UiWorld ui;
  UIJoystickScript* stick;
  engine::Transform* knobTransform;
};

TEST_F(JoystickTest, DragIsHeldInsideTheRadius) {
  ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Down, designX(10), designY(0)});
  ui.frames(1);
  EXPECT_NEAR(knobTransform->localPosition().x, 10.0f, 1e-3) << "a press moves the knob";
  // The pointer goes 100 to the right, beyond the background's half width of 80, and the drag
  // still follows it. The knob stops at 50, which equals (160 - 60) / 2, so it stays within the
  // background, and the vector reaches its full length of 1.
  ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Move, designX(100), designY(0)});
  ui.frames(1);
  EXPECT_NEAR(knobTransform->localPosition().x, 50.0f, 1e-3);
  EXPECT_NEAR(knobTransform->localPosition().y, 0.0f, 1e-3);
  EXPECT_NEAR(stick->InputVector().x, 1.0f, 1e-5);
  EXPECT_NEAR(stick->getAngleDegree(), -90.0f, 1e-3);
  ui.world.pushInput(engine::PointerEvent{engine::PointerPhase::Up, designX(100), designY(0)});
  ui.frames(1);
  EXPECT_NEAR(stick->InputVector().x, 1.0f, 1e-5) << "release keeps the vector";
}

TEST_F(JoystickTest, AngleByDirection) {
  const struct {
    float dx, dy, angle;
  } cases[] = {{0, 30, 0}, {-30, 0, 90}, {30, 30, -45}, {0, -200, 180}};
  // Here moveTo is called directly and takes screen coordinates with y upwards, so the centre is
  // (140, 200) instead of the (140, 600) used for pointer events.
  for (const auto& c : cases) {
    stick->moveTo({240.0f - 100.0f + c.dx, 400.0f - 200.0f + c.dy});
    // Angles are measured from straight up, with left positive and right negative. Magnitudes are
    // compared because straight down can come out as 180 or as -180.
    EXPECT_NEAR(std::fabs(stick->getAngleDegree()), std::fabs(c.angle), 1e-3)
        << c.dx << "," << c.dy;
    EXPECT_LE(stick->InputVector().length(), 1.0f + 1e-5f);
  }
}

TEST(FlipBook, ScrollTextBoxSetsItsTextAndLogsItsSize) {
  toolkit::test::UiWorld ui;
  engine::GameObject& box = ui.add("ScrollText", &ui.canvas());
  engine::GameObject& area = ui.add("ScrollRect", &box);
  engine::GameObject& textObject = ui.add("Text", &area);
  textObject.transform().setSize({300, 120});
  auto& text = textObject.addComponent<engine::ui::Text>();
  // The script is handed no pointer to the text, so it has to find it through the object tree; the
  // text must be in place before the first frame.
  auto& scroll = box.addComponent<UIScrollTextScript>();
  engine::LogCapture log;
  ui.frames(1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "x:300 y:120"));
  // testResize writes twenty lines, Line0 to Line19, each ending in \r\n. Two such short lines are
  // 14 characters and the last line is 8, hence the two substrings. It also logs once more, which
  // makes two info lines with the one from the first frame.
  scroll.testResize();
  EXPECT_EQ(text.text().substr(0, 14), "Line0\r\nLine1\r\n");
  EXPECT_EQ(text.text().substr(text.text().size() - 8), "Line19\r\n");
  EXPECT_EQ(log.count(engine::LogLevel::Info), 2u);
}

}  // namespace
