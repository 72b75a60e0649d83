// The dialog panels made from their templates: opening fills texts and captions, a press
// (through real pointer input) hides the dialog and then runs the stored action; the texts
// shown are in the player's language while a translator runs.
#include <gtest/gtest.h>

#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/UControlUtil.h"
#include "toolkit/panel/PanelYesNoScript.h"
#include "toolkit/panel/PanelYesOnlyScript.h"
#include "toolkit/panel/UPanelTemplates.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::ui::Text;

namespace {

// Design points (top-left origin) of the template's buttons.
constexpr float kCentreX = 240.0f;
// Height of the single button of the yes-only dialog. These points must follow the template: if
// its layout moves, the clicks miss and the tests fail although the panels still work.
constexpr float kPillY = 595.0f;
constexpr float kRoundY = 568.0f;
// The yes/no buttons lie this far to either side of the centre: Yes at x = 150, No at x = 330.
constexpr float kRoundOffset = 90.0f;

class DialogTest : public ::testing::Test {
 protected:
  // The templates have to be registered before instantiate can find them by name, and both dialogs
  // must hang below the root canvas for the lookups by path to reach their scripts. The tests take
  // it that the dialogs are closed after this first frame.
  DialogTest() : ui(true) {
    UPanelTemplates::registerAll(ui.world.resources());
    ui.world.instantiate(UPanelTemplates::kPanelYesOnly, &ui.canvas());
    ui.world.instantiate(UPanelTemplates::kPanelYesNo, &ui.canvas());
    yesOnly = UCanvasGetUtil::getComponentFrom_RootCanvas<PanelYesOnlyScript>("PanelYesOnly");
    yesNo = UCanvasGetUtil::getComponentFrom_RootCanvas<PanelYesNoScript>("PanelYesNo");
    ui.frames(1);
  }
  // Walks panel, GroupBack, ImageFrame and the named child, and works on a closed dialog as well.
  // No step is checked for null, so a renamed template object crashes the test instead of failing
  // an expectation.
  Text& frameText(const char* panel, const char* name) {
    auto* frame =
        UCanvasGetUtil::getGameObjectFrom_RootCanvas(panel, "GroupBack")->findChild("ImageFrame");
    return *UControlUtil::getText(frame->findChild(name));
  }
  // Same path as frameText, but the text is taken from below the button and not from the named
  // object itself.
  Text& caption(const char* panel, const char* button) {
    auto* frame =
        UCanvasGetUtil::getGameObjectFrom_RootCanvas(panel, "GroupBack")->findChild("ImageFrame");
    return *UControlUtil::getButtonText(frame->findChild(button));
  }

  // Declared first because it owns the world in which the two scripts live.
  toolkit::test::UiWorld ui;
  PanelYesOnlyScript* yesOnly;
  PanelYesNoScript* yesNo;
};

TEST_F(DialogTest, YesOnlyOpensAndAPressHidesItThenRunsTheAction) {
  ASSERT_NE(yesOnly, nullptr);
  EXPECT_FALSE(yesOnly->isShown());
  int runs = 0;
  // Starts as true so that the check below fails if the action does not run or runs while the
  // dialog is still open.
  bool shownDuringAction = true;
  yesOnly->show("Elephant", "The largest animal on land.", [&] {
    ++runs;
    shownDuringAction = yesOnly->isShown();
  });
  EXPECT_TRUE(yesOnly->isShown());
  EXPECT_EQ(frameText("PanelYesOnly", "TextTitle").text(), "Elephant");
  EXPECT_EQ(frameText("PanelYesOnly", "TextHint").text(), "The largest animal on land.");

  // A press on the frame must neither close the dialog nor count as an answer.
  ui.click(kCentreX, 300.0f);  // on the frame, not the button
  EXPECT_TRUE(yesOnly->isShown());
  EXPECT_EQ(runs, 0);
  ui.click(kCentreX, kPillY);
  EXPECT_FALSE(yesOnly->isShown());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(shownDuringAction) << "hidden before the action runs";

  // Calls the handler directly, as the hidden button can no longer be clicked. A press does not
  // clear the action, so it runs a second time.
  yesOnly->onClickYesOnly();
  EXPECT_EQ(runs, 2) << "the action stays stored until the next show";
}

TEST_F(DialogTest, YesOnlyKeepsSizesAndCaptionUnlessGiven) {
  Text& title = frameText("PanelYesOnly", "TextTitle");
  Text& hint = frameText("PanelYesOnly", "TextHint");
  Text& button = caption("PanelYesOnly", "ButtonYesOnly");
  // The caption and sizes from the template are recorded before the first show, since these are
  // the values that must be kept.
  const std::string sceneCaption = button.text();
  const int titleSize = title.fontSize();
  const int hintSize = hint.fontSize();

  // A size of 0 or -1 keeps the current one; other values are applied as given, even -2. The rows
  // build on each other: in the last one the hint keeps 18 from the row before, not the template's
  // size.
  struct Case {
    int titleSize, hintSize;
    int expectTitle, expectHint;
  } cases[] = {{0, -1, titleSize, hintSize},
               {-1, 0, titleSize, hintSize},
               {40, 18, 40, 18},
               {-2, 0, -2, 18}};
  for (const Case& c : cases) {
    yesOnly->show(c.titleSize, c.hintSize, "T", "C", nullptr);
    EXPECT_EQ(title.fontSize(), c.expectTitle) << c.titleSize;
    EXPECT_EQ(hint.fontSize(), c.expectHint) << c.hintSize;
  }
  // The overload without a caption has not touched the button's text in any of the four calls.
  EXPECT_EQ(button.text(), sceneCaption);
  yesOnly->show("T", "C", "Got it", nullptr);
  EXPECT_EQ(button.text(), "Got it");
  yesOnly->show("T", "C", "", nullptr);
  // Showing without a caption does not bring the template's caption back; the last one given
  // stays.
  yesOnly->show("T2", "C2");
  EXPECT_EQ(button.text(), "Got it") << "an empty caption keeps the last one";
  yesOnly->onClickYesOnly();
  EXPECT_FALSE(yesOnly->isShown()) << "without an action a press only hides";
}

TEST_F(DialogTest, ActionMayShowTheSameDialogAgain) {
  int shows = 0;
  // The function captures itself by reference, so it can hand itself to the next show. The limit
  // of 3 stops the chain if the panel ran the action more often than once per press.
  std::function<void()> again = [&] {
    if (++shows < 3) yesOnly->show("Again", std::to_string(shows), again);
  };
  yesOnly->show("First", "0", again);
  // The press hides the dialog, then runs the action, which shows it again with "1" and replaces
  // the stored action while that very action is running. If hiding came after the action, the
  // reopened dialog would be closed at once.
  ui.click(kCentreX, kPillY);
  EXPECT_TRUE(yesOnly->isShown());
  EXPECT_EQ(frameText("PanelYesOnly", "TextHint").text(), "1");
}

TEST_F(DialogTest, YesNoAnswersEitherWay) {
  ASSERT_NE(yesNo, nullptr);
  yesOnly->hide();
  std::string answer;
  yesNo->show(
      "Restart?", "Your moves will be lost.", [&] { answer += "yes"; }, [&] { answer += "no"; });
  // Without captions in the call the buttons carry these Chinese ones.
  EXPECT_EQ(caption("PanelYesNo", "ButtonYes").text(), "是");
  EXPECT_EQ(caption("PanelYesNo", "ButtonNo").text(), "否");
  // No is the right-hand button: x = 240 + 90 = 330.
  ui.click(kCentreX + kRoundOffset, kRoundY);
  EXPECT_EQ(answer, "no");
  EXPECT_FALSE(yesNo->isShown());

  // A null action is allowed for either answer. The text is appended to the earlier "no", so the
  // result "no+yes" also shows that no other action ran in between.
  yesNo->show(
      "Quit?", "Sure?", "Yes", "No", [&] { answer += "+yes"; }, nullptr);
  EXPECT_EQ(caption("PanelYesNo", "ButtonYes").text(), "Yes");
  EXPECT_EQ(frameText("PanelYesNo", "TextTitle").text(), "Quit?");
  ui.click(kCentreX - kRoundOffset, kRoundY);
  EXPECT_EQ(answer, "no+yes");
  yesNo->show("Again", "", "Yes", "No", nullptr, nullptr);
  // No action is stored for this answer, so the press just closes the dialog.
  yesNo->onClickNo();
  EXPECT_FALSE(yesNo->isShown());
  EXPECT_EQ(answer, "no+yes");
}

TEST_F(DialogTest, TextsAndCaptionsAreInThePlayersLanguageWhileATranslatorRuns) {
  const std::string elephant =
      "The African elephant is the biggest animal that lives on land. It uses its long trunk to "
      "drink, smell and pick up food.";
  engine::GameObject& host = ui.add("Translator", nullptr);
  auto& translator = host.addComponent<S_LanguageScript>();
  // The panels are not told about the translator; once its table is loaded they find it by
  // themselves.
  translator.loadFromResources(Assets::Scripts::CUtility::CEnumLanguage::Japanese);
  ASSERT_TRUE(translator.getIsLoad());

  yesOnly->show("Elephant", elephant, "OK", nullptr);
  EXPECT_EQ(frameText("PanelYesOnly", "TextTitle").text(), "アフリカゾウ");
  // Compared with the translator's own result, so the long Japanese sentence need not be repeated
  // here. The next check makes sure that this result is not simply the English input.
  EXPECT_EQ(frameText("PanelYesOnly", "TextHint").text(), translator.getTransferString(elephant));
  EXPECT_NE(frameText("PanelYesOnly", "TextHint").text(), elephant);
  yesOnly->show("My Cat", "Our cat on the sofa.");
  EXPECT_EQ(frameText("PanelYesOnly", "TextTitle").text(), "My Cat") << "not a key: as given";
  EXPECT_EQ(frameText("PanelYesOnly", "TextHint").text(), "Our cat on the sofa.");

  // Title, hint and both button captions are all looked up, each as a key of its own.
  yesNo->show("Elephant", "Lion", "Yes", "No", nullptr, nullptr);
  EXPECT_EQ(frameText("PanelYesNo", "TextTitle").text(), "アフリカゾウ");
  EXPECT_EQ(frameText("PanelYesNo", "TextHint").text(), "ライオン");
  EXPECT_EQ(caption("PanelYesNo", "ButtonYes").text(), "はい");
  EXPECT_EQ(caption("PanelYesNo", "ButtonNo").text(), "いいえ");

  // The object is gone only after the next frame. getInstance() must then be null and not point to
  // a destroyed script, because the panels would otherwise still use it on the next show.
  host.destroy();
  ui.frames(1);
  ASSERT_EQ(S_LanguageScript::getInstance(), nullptr);
  yesOnly->show("Elephant", elephant);
  EXPECT_EQ(frameText("PanelYesOnly", "TextTitle").text(), "Elephant") << "no translator";
  EXPECT_EQ(frameText("PanelYesOnly", "TextHint").text(), elephant);
}

}  // namespace
