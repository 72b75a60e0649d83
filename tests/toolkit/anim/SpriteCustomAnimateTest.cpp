// Named sprite animations: frames, cycles, front and back actions, pauses, replaced
// pictures and missing frames, stepped frame by frame on exact binary time steps.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/anim/USpriteCustomAnimateScript.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using toolkit::test::nameOf;
using toolkit::test::sprites;

namespace {

// Plays named animations on one sprite renderer and checks the picture, the frame index and the
// actions after each step. This value is both the length of a Walk frame and the default step, so
// one plain step() moves Walk on by exactly one frame. Jump frames last 0.5 s and need more than
// one step. Shorter or longer steps are used where a test looks at time left over between frames.
constexpr float kDuration = 0.25f;

class CustomAnimateTest : public ::testing::Test {
 protected:
  CustomAnimateTest() {
    ui.world.build([&] {  // the scene sets the list before the behaviour is enabled
      engine::GameObject& figure = ui.add("Figure", nullptr);
      renderer = &figure.addComponent<engine::SpriteRenderer>();
      anim = &figure.addComponent<USpriteCustomAnimateScript>();
      anim->PListAParam = {{"Walk", kDuration, sprites(3, "W")}, {"Jump", 0.5f, sprites(2, "J")}};
    });
    ui.frames(1);
  }
  void step(float dt = kDuration) { ui.frames(1, dt); }
  std::string shown() const { return nameOf(renderer->sprite()); }
  // Gives every frame a front and a back action that write their name and index to the journal, so
  // that the order of the calls can be compared. The index is captured by value, as the loop
  // variable is gone when the actions run.
  void journalActions(const std::string& type, int frames) {
    for (int i = 0; i < frames; ++i) {
      anim->addActionToFrameFront(type, i,
                                  [this, i] { journal.push_back("front" + std::to_string(i)); });
      anim->addActionToFrameBack(type, i,
                                 [this, i] { journal.push_back("back" + std::to_string(i)); });
    }
  }

  toolkit::test::UiWorld ui;
  engine::SpriteRenderer* renderer;
  USpriteCustomAnimateScript* anim;
  std::vector<std::string> journal;
};

TEST_F(CustomAnimateTest, OnceThroughThreeFramesThenStop) {
  journalActions("Walk", 3);
  anim->playAnimateOnce("Walk");
  EXPECT_EQ(shown(), "W0");
  EXPECT_TRUE(journal.empty()) << "no front action for the first showing";
  step();
  EXPECT_EQ(shown(), "W1");
  step();
  EXPECT_EQ(shown(), "W2");
  // A step runs the front action of the frame being entered before the back action of the frame
  // being left. The first step, from W0 to W1, therefore writes front1 and then back0.
  EXPECT_EQ(journal, (std::vector<std::string>{"front1", "back0", "front2", "back1"}));
  // The third step ends the only pass: back2 runs and the index returns to 0, yet the renderer
  // keeps W2. After the end, index and picture no longer agree.
  step();
  EXPECT_EQ(shown(), "W2") << "the last frame stays";
  EXPECT_EQ(journal.back(), "back2");
  EXPECT_EQ(anim->getFrameIndex(), 0);
  EXPECT_EQ(anim->getPlayRemainTimes(), 0);
  const std::size_t actions = journal.size();
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(journal.size(), actions);
  EXPECT_EQ(shown(), "W2");
}

TEST_F(CustomAnimateTest, EndlessWrapRunsTheLastBackActionInBothSteps) {
  int cycles = 0;
  anim->addActionToTypeLast("Walk", [&] { ++cycles; });
  anim->playAnimateLoop("Walk");
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(shown(), "W0");
  EXPECT_EQ(cycles, 2) << "wrap step and back-action step both see the last frame";
  // Endless play is held as -1, and passing the end of the list does not count it down.
  EXPECT_EQ(anim->getPlayRemainTimes(), -1);
}

// A count of 0 still shows the first picture, but there is no pass left to play, so four full
// durations change nothing.
TEST_F(CustomAnimateTest, ZeroTimesShowsFrameZeroAndNeverAdvances) {
  anim->playAnimate("Walk", 0);
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(shown(), "W0");
  EXPECT_EQ(anim->getFrameIndex(), 0);
}

TEST_F(CustomAnimateTest, LongFrameAdvancesOneFrameAndKeepsTheRest) {
  anim->playAnimateLoop("Walk");
  step(0.3125f);  // 1.25 durations (under the engine's 1/3 s clamp)
  EXPECT_EQ(shown(), "W1");
  // The sum is exactly 0.25 s. If the remainder were dropped, 0.1875 s alone would be too short
  // and W1 would still show.
  step(0.1875f);  // 0.0625 left over + 0.1875 = one more duration
  EXPECT_EQ(shown(), "W2");
}

TEST_F(CustomAnimateTest, ContinueWithTheSameNameDoesNotRestart) {
  anim->playAnimateLoop("Walk");
  step();
  anim->continuePlayAnimateLoop("Walk");
  EXPECT_EQ(anim->getFrameIndex(), 1);
  anim->setIsAnimate(false);
  anim->continuePlayAnimateLoop("Jump");
  EXPECT_EQ(shown(), "J0");
  EXPECT_FALSE(anim->getIsAnimate()) << "continue leaves the pause alone";
  step(0.3125f);
  EXPECT_EQ(shown(), "J0");
  anim->setIsAnimate(true);
  // A Jump frame needs 0.5 s, more than the engine lets through in one frame, so the time is
  // split: 0.3125 + 0.1875 = 0.5.
  step(0.3125f);
  step(0.1875f);  // 0.5 s frames
  EXPECT_EQ(shown(), "J1");
}

TEST_F(CustomAnimateTest, PausedAnimationResumesWhereItWas) {
  anim->playAnimateLoop("Walk");
  step(0.125f);
  anim->setIsAnimate(false);
  // The two paused steps last 0.5 s, enough for two Walk frames, so W0 afterwards shows that none
  // of that time was counted.
  step();
  step();
  anim->setIsAnimate(true);
  EXPECT_EQ(shown(), "W0");
  step(0.125f);  // the half duration from before the pause counts
  EXPECT_EQ(shown(), "W1");
}

TEST_F(CustomAnimateTest, NamedFramesCanBeShownAndReplaced) {
  anim->playAnimateLoop("Walk");
  // setSpriteBy only changes what the renderer shows; Walk goes on from its own index. Index 7 is
  // outside Jump's two pictures and leaves J1 in place.
  anim->setSpriteBy("Jump", 1);
  EXPECT_EQ(shown(), "J1");
  EXPECT_EQ(anim->getFrameIndex(), 0) << "the state is untouched";
  anim->setSpriteBy("Jump", 7);
  EXPECT_EQ(shown(), "J1");

  const auto extra = sprites(1, "X");
  // Without the last argument only the stored picture changes, so J1 stays until the next step
  // reaches Walk's frame 1 and shows X0.
  anim->replaceSprite("Walk", 1, extra[0]);
  EXPECT_EQ(shown(), "J1");
  step();
  EXPECT_EQ(shown(), "X0");
  anim->replaceSprite("Walk", 2, extra[0], true);
  EXPECT_EQ(shown(), "X0");

  // Replacements last only until the behaviour is enabled again, when PListAParam is read anew and
  // frame 1 is W1 once more.
  anim->gameObject().setActive(false);
  anim->gameObject().setActive(true);  // enabling puts the list's pictures back
  anim->playAnimateLoop("Walk");
  step();
  EXPECT_EQ(shown(), "W1");
}

// The list has no "Fly", so play itself warns once and the two steps once each, three in all.
// Nothing was shown before, and the renderer stays without a sprite, which nameOf reports as
// "none".
TEST_F(CustomAnimateTest, AnimationWithoutFramesWarnsEveryStep) {
  engine::LogCapture log;
  anim->playAnimateLoop("Fly");
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                           "changeSpriteByAnimateTypeFrameIndex_B  aSprite == null"));
  step();
  step();
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
  EXPECT_EQ(shown(), "none");
}

TEST_F(CustomAnimateTest, DebugLogNamesEachChange) {
  engine::LogCapture log;
  anim->mIsDebugLog = true;
  journalActions("Walk", 3);
  anim->playAnimateLoop("Walk");
  step();
  anim->setSpriteBy("Walk", 2);
  // The number after the name is a frame index: one step enters Walk frame 1 and runs the back
  // check for frame 0, the one just left.
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "changeSprite Walk_1"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "subCheckActionBack Walk_0"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "setSpriteBy Walk 2"));
}

}  // namespace
