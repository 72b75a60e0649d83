// Timelines on the fixed 1/30 s frame: autoplay, start values read when a fade begins,
// pause and play, kill without completing, kill by target, text typing.
#include "engine/tween/Timeline.h"

#include <gtest/gtest.h>

#include "engine/support/Probe.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Plays fades, waits, callbacks and typed text through the world's tween manager and checks the
// values after an exact number of 1/30 s frames. The fixture puts a canvas group, an image and a
// text on one object, so tests can tell animations of different components apart. Nothing advances
// outside world.frame, so a test can build, pause or kill a timeline between frames without losing
// time. Most checks compare a value at a known fraction of a duration, with linear easing where
// the exact value in between matters.
class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest()
      : object(world.createObject("GroupBack")),
        group(object.addComponent<ui::CanvasGroup>()),
        image(object.addComponent<ui::Image>()),
        text(object.addComponent<ui::Text>()) {}
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(test::kFrame);
  }
  World world;
  GameObject& object;
  ui::CanvasGroup& group;
  ui::Image& image;
  ui::Text& text;
};

TEST_F(TimelineTest, ToastHoldThenFadeThenCompletionAtTheRightFrames) {
  bool completed = false;
  auto t = world.tweens().timeline();
  group.setAlpha(1.0f);
  // Fading from 1 to 1 changes nothing and serves as a two-second hold. It ends at frame 60, the
  // real fade is halfway at 75, and the timeline completes at 90.
  t->append(Tween::fadeGroup(group, 1.0f, 2.0f)).append(Tween::fadeGroup(group, 0.0f, 1.0f));
  t->onComplete([&] {
    completed = true;
    object.setActive(false);
  });
  EXPECT_FALSE(completed) << "nothing runs inside the call that made it";
  frames(60);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  frames(15);
  EXPECT_GT(group.alpha(), 0.0f);
  EXPECT_LT(group.alpha(), 1.0f);
  EXPECT_FALSE(completed);
  frames(15);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(t->isActive());
}

TEST_F(TimelineTest, FadeReadsItsStartWhenItBegins) {
  group.setAlpha(1.0f);
  auto t = world.tweens().timeline();
  // Paused before the fade is added, so the ten frames below use up none of its second.
  t->pause();
  t->append(Tween::fadeGroup(group, 0.0f, 1.0f).setEase(Ease::Linear));
  frames(10);
  group.setAlpha(0.5f);  // changed after the fade was made, before it runs
  t->play();
  frames(15);
  // Half of the linear second has passed: 0.5 falling to 0 gives 0.25. A start value taken when
  // the fade was made would give 0.5.
  EXPECT_NEAR(group.alpha(), 0.25f, 1e-4);
}

TEST_F(TimelineTest, KillStopsWithoutCompletingAndKillingTwiceIsHarmless) {
  bool completed = false, action = false;
  auto t = world.tweens().timeline();
  t->append(Tween::fadeGraphic(image, 0.0f, 1.0f).setEase(Ease::Linear)).appendCallback([&] {
    action = true;
  });
  t->onComplete([&] { completed = true; });
  frames(15);
  t->kill();
  // Taken right after the kill, at frame 15 of 30, to show that the image keeps its halfway value
  // and neither jumps to the end nor returns to the start.
  const float frozen = image.alpha();
  frames(60);
  EXPECT_NEAR(frozen, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(image.alpha(), frozen);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(action);
  t->kill();
  EXPECT_FALSE(t->isActive());
}

TEST_F(TimelineTest, CallbacksWaitsAndZeroLengthFades) {
  std::vector<std::string> order;
  auto t = world.tweens().timeline();
  t->appendCallback([&] { order.push_back("first@" + std::to_string(world.time().frameCount())); })
      .appendInterval(0.5f)
      .append(Tween::fadeGraphic(image, 0.0f, 0.0f))
      .appendCallback(
          [&] { order.push_back("faded@" + std::to_string(world.time().frameCount())); });
  frames(20);
  // The callback and the zero-length fade take no time, so only the 0.5 s interval counts. Its 15
  // frames include the one in which the first callback ran, hence 15 and not 16.
  EXPECT_EQ(order, (std::vector<std::string>{"first@1", "faded@15"}));
  EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
}

TEST_F(TimelineTest, KillTargetStopsEveryAnimationOfThatTargetOnly) {
  auto fadeImage = world.tweens().play(Tween::fadeGraphic(image, 1.0f, 35.0f));
  auto other = world.tweens().play(Tween::fadeGroup(group, 0.0f, 35.0f));
  frames(3);
  // The target is the component, not its object: the group's fade lives on although both
  // components share one object. The result is the number of animations killed.
  EXPECT_EQ(world.tweens().killTarget(&image), 1);
  EXPECT_FALSE(fadeImage->isActive());
  EXPECT_TRUE(other->isActive());
}

TEST_F(TimelineTest, TargetDestroyedMeansTheStepDoesNothing) {
  auto t = world.tweens().play(Tween::fadeGroup(group, 0.0f, 1.0f));
  bool completed = false;
  t->onComplete([&] { completed = true; });
  frames(5);
  object.destroy();
  frames(40);  // must not touch the freed group
  // Losing the target does not end the timeline. It keeps counting and completes at frame 30, well
  // within the 45 run here, unlike a timeline linked to an owner.
  EXPECT_TRUE(completed);
}

TEST_F(TimelineTest, LinkedTimelineDiesWithItsOwner) {
  GameObject& panel = world.createObject("Panel");
  test::Probe* owner = nullptr;
  // This journal dies before the fixture's world does, so the panel that writes to it has to be
  // destroyed within the test body.
  std::vector<std::string> j;
  owner = &panel.addComponent<test::Probe>(j);
  bool completed = false;
  auto t = world.tweens().timeline();
  t->appendInterval(1.0f).onComplete([&] { completed = true; }).setLink(*owner);
  frames(5);
  panel.destroy();
  frames(40);
  // 45 frames have run and the interval needed only 30, so the missing completion comes from the
  // link and not from lack of time.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t->isActive());
}

TEST_F(TimelineTest, TypingRevealsCharactersSteadilyWithoutHalfTags) {
  const std::string words = "ab<color=red>雪c</color>d";  // 5 visible characters
  world.tweens().play(Tween::typeText(text, words, 1.0f));
  frames(1);
  // Five characters in 30 frames is one every six. A character shows only when its share of time
  // is complete, so one frame shows none.
  EXPECT_EQ(text.text(), "");
  frames(11);  // 12 frames = 0.4 s: 2 of 5
  // A tag takes no time and appears whole, as soon as the character before it is out.
  EXPECT_EQ(text.text(), "ab<color=red>");
  frames(6);  // 0.6 s: 3 of 5
  EXPECT_EQ(text.text(), "ab<color=red>雪");
  frames(12);
  EXPECT_EQ(text.text(), words);
}

}  // namespace
}  // namespace engine
