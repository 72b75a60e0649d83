// The toast panels on the fixed 1/30 s frame: hold and fade times, replacement of a single
// toast, queued toasts one after another, instant states and leaving the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/panel/PanelToastQueueScript.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/TextMeshFadeOutScript.h"
#include "toolkit/panel/UPanelTemplates.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::GameObject;

namespace {

// Notes when "GroupBack" is switched off (with the text and alpha then) and on again.
class GroupWatch : public engine::Behaviour {
 public:
  // The vector is held by reference, so it has to outlive the callbacks that write to it.
  explicit GroupWatch(std::vector<std::string>& journal) : mJournal(journal) {}

 protected:
  void onEnable() override { mJournal.push_back("on"); }
  void onDisable() override {
    // The watch sits on "GroupBack" itself, so the text is looked up among its children. It is
    // read during the switch-off, which shows whether the old text was still in place when the
    // group went dark.
    auto* text = gameObject().findChild("TextToast")->getComponent<engine::ui::Text>();
    auto* group = getComponent<engine::ui::CanvasGroup>();
    // Three characters keep one decimal: 0.0f prints as "0.000000" and is noted as "0.0", a full
    // alpha as "1.0".
    mJournal.push_back("off:" + text->text() + "@" + std::to_string(group->alpha()).substr(0, 3));
  }

 private:
  std::vector<std::string>& mJournal;
};

// Gives each test both toast panels under one root canvas, in a world with the real assets. The
// helpers look the group up by panel name at each call, so they see the live object whether it is
// switched on or off.
class ToastTest : public ::testing::Test {
 protected:
  // Templates are registered before they are instantiated, since the panels are made by template
  // name. One frame then passes so that the tests begin with panels that have already been through
  // a frame.
  ToastTest() : ui(true) {
    UPanelTemplates::registerAll(ui.world.resources());
    ui.world.instantiate(UPanelTemplates::kPanelToast, &ui.canvas());
    ui.world.instantiate(UPanelTemplates::kPanelToastQueue, &ui.canvas());
    single = UCanvasGetUtil::getComponentFrom_RootCanvas<PanelToastScript>("PanelToast");
    queued = UCanvasGetUtil::getComponentFrom_RootCanvas<PanelToastQueueScript>("PanelToastQueue");
    ui.frames(1);
  }
  // Dereferences the lookup result, so it may be called only while the named panel is in the
  // scene.
  GameObject& back(const char* panel) {
    return *UCanvasGetUtil::getGameObjectFrom_RootCanvas(panel, "GroupBack");
  }
  bool shown(const char* panel) { return back(panel).activeSelf(); }
  float alpha(const char* panel) {
    return back(panel).getComponent<engine::ui::CanvasGroup>()->alpha();
  }
  engine::ui::Text& text(const char* panel) {
    return *back(panel).findChild("TextToast")->getComponent<engine::ui::Text>();
  }

  toolkit::test::UiWorld ui;
  // Both pointers refer to components owned by the world. They dangle once the scene that holds
  // the panels is left.
  PanelToastScript* single;
  PanelToastQueueScript* queued;
};

TEST_F(ToastTest, SingleToastHoldsTwoSecondsThenFadesForOne) {
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(shown("PanelToast"));
  single->toast("Hello");
  EXPECT_TRUE(shown("PanelToast"));
  EXPECT_EQ(text("PanelToast").text(), "Hello");
  EXPECT_EQ(text("PanelToast").fontSize(), single->defaultFontSize());

  // 57 frames, which is still inside the 2 s hold.
  ui.seconds(1.9f);
  EXPECT_FLOAT_EQ(alpha("PanelToast"), 1.0f) << "holding";
  // 18 more frames reach 2.5 s, halfway through the fade, so the alpha has to lie strictly between
  // its two ends.
  ui.seconds(0.6f);
  EXPECT_GT(alpha("PanelToast"), 0.0f);
  EXPECT_LT(alpha("PanelToast"), 1.0f) << "fading";
  EXPECT_TRUE(shown("PanelToast"));
  // 15 more frames make 90, exactly 3.0 s. The extra frame keeps the check off that boundary,
  // where rounding of the summed frame times could decide the result.
  ui.seconds(0.5f);
  ui.frames(1);
  EXPECT_FALSE(shown("PanelToast"));
  EXPECT_FLOAT_EQ(alpha("PanelToast"), 0.0f);
}

TEST_F(ToastTest, LongToastHoldsThreeSeconds) {
  single->toastLong("Slow");
  ui.seconds(2.9f);
  EXPECT_FLOAT_EQ(alpha("PanelToast"), 1.0f);
  // 87 + 36 frames come to 4.1 s, just past the 3 s hold and the 1 s fade.
  ui.seconds(1.2f);
  EXPECT_FALSE(shown("PanelToast"));
}

TEST_F(ToastTest, SecondSingleToastReplacesTheFirstAndRestartsTheTiming) {
  single->toast("First");
  ui.seconds(1.0f);
  single->toast("Second");
  EXPECT_EQ(text("PanelToast").text(), "Second");
  // This is 3.9 s after the first toast but only 2.9 s after the second. Had the first timeline
  // survived, it would have hidden the group by now.
  ui.seconds(2.9f);  // the first would have ended at 3 s
  EXPECT_TRUE(shown("PanelToast"));
  EXPECT_GT(alpha("PanelToast"), 0.0f);
  // 3.1 s after the second toast its own timeline has ended.
  ui.seconds(0.2f);
  EXPECT_FALSE(shown("PanelToast"));
}

TEST_F(ToastTest, SizedToastDoesNotChangeTheDefault) {
  const int standard = single->defaultFontSize();
  single->toast(standard + 14, "Big");
  EXPECT_EQ(text("PanelToast").fontSize(), standard + 14);
  // The call without a size goes back to the default, so the larger size of the toast before it
  // must not stick.
  single->toast("Normal", 1.0f, 1.0f);
  EXPECT_EQ(text("PanelToast").fontSize(), standard);
}

// toast_Pause shows a text without starting a timeline and without stopping one. Alone it stays
// up; over a timed toast it takes on what is left of that toast's time.
TEST_F(ToastTest, PausedToastOnSinglePanelIsStillHiddenByTheRunningTimeline) {
  single->toast_Pause("Waiting");
  ui.seconds(5.0f);
  EXPECT_TRUE(shown("PanelToast")) << "no timing of its own";
  single->toast("Timed");
  ui.seconds(1.0f);
  single->toast_Pause("Paused");
  EXPECT_EQ(text("PanelToast").text(), "Paused");
  // 1.0 s + 2.1 s is 3.1 s after "Timed", so the older timeline has hidden the group although the
  // text is now "Paused".
  ui.seconds(2.1f);
  EXPECT_FALSE(shown("PanelToast"));
}

TEST_F(ToastTest, QueuedToastsFollowEachOtherAfterTheHide) {
  std::vector<std::string> journal;
  back("PanelToastQueue").addComponent<GroupWatch>(journal);
  EXPECT_FALSE(queued->isRunning());
  queued->toast("A");
  queued->toast("B");
  EXPECT_TRUE(queued->isRunning());
  // A queued toast appears on the next frame, not inside the call to toast.
  ui.frames(1);
  EXPECT_EQ(text("PanelToastQueue").text(), "A");
  ui.seconds(2.9f);
  EXPECT_EQ(text("PanelToastQueue").text(), "A") << "B waits for A's fade";
  // The frames so far are 1 + 87 + 9 = 97, about 3.2 s. A's 3 s are over and B has taken its
  // place.
  ui.seconds(0.3f);
  EXPECT_EQ(text("PanelToastQueue").text(), "B");
  ui.seconds(3.1f);
  EXPECT_FALSE(shown("PanelToastQueue"));
  EXPECT_FALSE(queued->isRunning());
  // Each "off" entry carries its own toast's text at zero alpha, so B's text is set only after A
  // has faded and been hidden. The second "on" shows that the group is really switched off between
  // the two.
  EXPECT_EQ(journal, (std::vector<std::string>{"on", "off:A@0.0", "on", "off:B@0.0"}));
}

TEST_F(ToastTest, LongQueuedToastKeepsLaterOnesWaiting) {
  queued->toast("Five", 5.0f, 1.0f);
  ui.frames(1);
  queued->toast("Next");
  // 178 frames since the toast was queued are about 5.93 s, just short of the 5 s hold plus 1 s
  // fade. The 9 frames below carry it past 6 s.
  ui.seconds(5.9f);
  EXPECT_EQ(text("PanelToastQueue").text(), "Five");
  EXPECT_TRUE(queued->isRunning());
  ui.seconds(0.3f);
  EXPECT_EQ(text("PanelToastQueue").text(), "Next");
}

TEST_F(ToastTest, HideOnQueuedPanelLetsWaitingToastsAppear) {
  queued->toast("One");
  queued->toast(40, "Two");
  ui.frames(2);
  // Hiding takes the visible toast away at once but leaves the queue alone.
  queued->hide();
  EXPECT_FALSE(shown("PanelToastQueue"));
  // "Two" is still up after 3.2 s. A toast with the usual 3 s that had begun right at the hide
  // would be gone, so the hide does not bring the next one forward.
  ui.seconds(3.2f);
  EXPECT_TRUE(shown("PanelToastQueue"));
  EXPECT_EQ(text("PanelToastQueue").text(), "Two");
  EXPECT_EQ(text("PanelToastQueue").fontSize(), 40) << "size taken when queued";
}

TEST_F(ToastTest, QueuedPausedToastBypassesTheQueue) {
  queued->toast("Queued");
  // "Queued" is still waiting for its first frame here, so the paused text shows at once and is
  // overwritten when the queue takes its step.
  queued->toast_Pause("Now");
  EXPECT_TRUE(shown("PanelToastQueue"));
  EXPECT_EQ(text("PanelToastQueue").text(), "Now");
  ui.frames(1);
  EXPECT_EQ(text("PanelToastQueue").text(), "Queued");
}

TEST_F(ToastTest, LeavingTheSceneStopsEveryStep) {
  // The next scene has a canvas but no panels, so the lookup below finds a root without the panel.
  ui.world.scenes().add("SceneNext", [](engine::World& w) { w.createObject("Canvas"); });
  single->toast("Single");
  queued->toast("Queued");
  queued->toast("Waiting");
  // Ten frames put both panels in the middle of a toast, with "Waiting" still queued, when the
  // scene goes.
  ui.frames(10);
  ui.world.loadScene("SceneNext");
  ui.frames(1);
  EXPECT_EQ(UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast"), nullptr);
  ui.frames(1);
  EXPECT_EQ(ui.world.tweens().activeCount(), 0u);
  // Longer than the 6 s that the two queued toasts would have needed, so any step left behind
  // would have come due.
  ui.seconds(7.0f);  // would crash on freed panels under the sanitizers
}

TEST(ToastTemplate, MissingArtOrTemplateIsLoggedAndTheSceneRuns) {
  toolkit::test::UiWorld ui;  // no asset folder: every picture is missing
  UPanelTemplates::registerAll(ui.world.resources());
  engine::LogCapture log;
  ui.world.instantiate(UPanelTemplates::kPanelToast, &ui.canvas());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "gfx/ui/ToastBack"));
  // An unknown template gives a null result and a logged error.
  EXPECT_EQ(ui.world.instantiate("PrefabObject/PanelMissing", &ui.canvas()), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "PrefabObject/PanelMissing"));

  auto* panel = UCanvasGetUtil::getComponentFrom_RootCanvas<PanelToastScript>("PanelToast");
  ASSERT_NE(panel, nullptr);
  // The panel is built even without its picture, and its timeline still runs to the hide.
  panel->toast("Still works");
  ui.seconds(3.2f);
  EXPECT_FALSE(
      UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast", "GroupBack")->activeSelf());
}

TEST(TextMeshFadeOut, SetsTheTextWaitsThenFadesTheMaterial) {
  toolkit::test::UiWorld ui;
  GameObject& object = ui.add("TextScore", nullptr);
  auto& mesh = object.addComponent<engine::TextMesh>();
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  auto& fade = object.addComponent<TextMeshFadeOutScript>();
  fade.showFadeOut("+100", 1.0f, 0.5f);
  EXPECT_EQ(mesh.text(), "+100");
  // 27 frames stay inside the 1 s wait; 12 more reach 1.3 s, within the 0.5 s fade; the last 9
  // reach 1.6 s, past its end.
  ui.seconds(0.9f);
  EXPECT_FLOAT_EQ(renderer.material().color.a, 1.0f);
  ui.seconds(0.4f);
  EXPECT_GT(renderer.material().color.a, 0.0f);
  EXPECT_LT(renderer.material().color.a, 1.0f);
  ui.seconds(0.3f);
  EXPECT_FLOAT_EQ(renderer.material().color.a, 0.0f);
  // With no wait the fade may start at once, yet the alpha is still 0 from the run before, so the
  // new text stays invisible unless the caller resets the colour.
  fade.showFadeOut("+200", 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(renderer.material().color.a, 0.0f) << "nothing restores the alpha";
}

}  // namespace
