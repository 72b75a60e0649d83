// A child's play of the real puzzle scene, by pointer events only: solving a shuffled puzzle
// of every grid mode (also in other screen sizes), by drags and by tap-then-tap, the sounds
// and the celebration that answer it, the completion toasts, the level kept on disk at once,
// the chain unlock seen by a later run, next and previous with their refusals, and the hints
// used up.
#include <gtest/gtest.h>

#include "engine/store/PreferencesStore.h"
#include "game/panel/PanelViewHintScript.h"
#include "game/view/ViewCelebrationScript.h"
#include "game/support/PuzzleSceneFixture.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"

namespace game_test {
namespace {

// Each test builds its own PuzzleScene, opens a puzzle with play(category, index), then acts only
// through taps, presses and drags. Outcomes are read back from several sides: the places the
// pieces hold, the toasts, the recorded sounds and the progress. Tests that need a head start
// write progress directly before the gesture that depends on it. Where a result must outlive the
// run, restart() comes before the progress is read again.
const std::string kCuteLevelKey = "Assets.Scripts.AView.Pref.PreferencesUser.mC5MaxLevelNo";

// Reads the animation flag of the next button, not its picture. The lookup is used unchecked, so a
// puzzle must be open.
bool nextIsLit(PuzzleScene& pGame) {
  return pGame.world()
      .find("/Canvas/ButtonNext")
      ->getComponent<Assets::Scripts::UUtility::UImageRepeatAnimateScript>()
      ->getIsAnimate();
}

struct ModeCase {
  // Zero-based, while level counts from one: index 8 is level 9.
  int32_t index;  // in Cute's list
  int32_t level;
  size_t pieces;
};
// One puzzle for each piece count. Index 9 is left out because the last puzzle does not light the
// next button, which the loop expects.
const ModeCase kModes[] = {{0, 1, 9}, {2, 3, 12}, {5, 6, 16}, {8, 9, 20}};

TEST(PuzzlePlay, SolvingEachGridModeByDraggingRecordsTheLevelAtOnce) {
  for (const ModeCase& mode : kModes) {
    SCOPED_TRACE(mode.pieces);
    // A new scene for each mode, so the level read at the end can only come from this mode's
    // puzzle.
    PuzzleScene game;
    game.play(EnumCategory::Cute, mode.index);
    ASSERT_EQ(game.scene().getViewPieceUse().size(), mode.pieces);
    // Without a shuffled start the drag count and the solved check below would prove nothing.
    ASSERT_FALSE(game.scene().checkIsAllCorrect());
    EXPECT_GT(game.solveByDragging(), 0);
    EXPECT_TRUE(game.scene().checkIsAllCorrect());
    EXPECT_EQ(game.watchQueuedToasts(3.5f), (std::vector<std::string>{"Excellent"}));
    EXPECT_TRUE(nextIsLit(game)) << "not the last puzzle: the next button lights up";

    // On disk now, before this run closes its store: a kill at this moment keeps the level.
    const std::string live = game.world().store().getString(kCuteLevelKey);
    // A second store opened on the same file while the game still holds its own sees only what has
    // really been written, not what the running game keeps in memory.
    engine::PreferencesStore onDisk(std::filesystem::path(game.dataFolder()) /
                                    "preferences.sqlite");
    EXPECT_EQ(onDisk.getString(kCuteLevelKey), live);
    // Two empty strings would also compare equal, so this makes the match above mean something.
    EXPECT_FALSE(live.empty());

    game.restart();
    // Category 5 is Cute. Solving index 8 alone gives 9, though no earlier level was cleared.
    EXPECT_EQ(game.progress().getMaxLevelNo(5), mode.level);
  }
}

TEST(PuzzlePlay, PointerAndCanvasAgreeInOtherWindowSizes) {
  // Width to height is 0.9, 0.6 and 0.48, so the canvas is tried in a wide, a middle and a narrow
  // window.
  for (const auto& [width, height] :
       {std::pair{720, 800}, std::pair{960, 1600}, std::pair{480, 1000}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PuzzleScene game(width, height);
    game.play(EnumCategory::Cute, 2);
    game.solveByDragging();
    EXPECT_TRUE(game.scene().checkIsAllCorrect());
  }
}

TEST(PuzzlePlay, AFingerPlaysLikeTheMouse) {
  PuzzleScene game;
  // Chosen before the first gesture, so the whole solve runs on pointer 1.
  game.usePointer(1);
  game.play(EnumCategory::Cute, 5);
  game.solveByDragging();
  EXPECT_TRUE(game.scene().checkIsAllCorrect());
  EXPECT_EQ(game.watchQueuedToasts(3.5f), (std::vector<std::string>{"Excellent"}));
}

TEST(PuzzlePlay, ATapOrADropOffTheBoardLeavesTheBoardAsItWas) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 5);
  SceneGameScript& scene = game.scene();
  std::vector<int32_t> before;
  for (const ViewPieceScript* piece : scene.getViewPieceUse())
    before.push_back(piece->getCurrentPosID());
  ViewPieceScript& piece = *scene.getViewPieceUse()[5];
  const AlignPos rest = piece.getAlignPos();
  const PuzzleScene::Point centre = game.centreOf(piece);
  // Pressed and released at one point away from the centre: a piece that snapped to the pointer
  // would show up in the position check at the end.
  game.press({centre.x + 30, centre.y - 40});
  game.release({centre.x + 30, centre.y - 40});
  game.drag(game.centreOf(piece), {centre.x, 30});  // into the top button row
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(scene.getViewPieceUse()[i]->getCurrentPosID(), before[i]);
  EXPECT_EQ(piece.getAlignPos(), rest);
  const engine::Vec3 at = piece.transform().localPosition();
  // The cell and the drawn position are separate values. A piece could keep its cell yet be left
  // where it was dropped, so both are compared.
  EXPECT_EQ((AlignPos{at.x, at.y}), rest) << "back in its place";
}

TEST(PuzzlePlay, DroppingOnAPieceSwapsExactlyThoseTwo) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 8);
  const auto& pieces = game.scene().getViewPieceUse();
  std::vector<int32_t> before;
  for (const ViewPieceScript* piece : pieces) before.push_back(piece->getCurrentPosID());
  game.drag(game.centreOf(*pieces[0]), game.centreOf(*pieces[7]));
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Piece 0 must now hold the old place of 7 and piece 7 that of 0; any other index, such as 3,
    // must keep its own.
    const size_t swapped = i == 0 ? 7 : i == 7 ? 0 : i;
    EXPECT_EQ(pieces[i]->getCurrentPosID(), before[swapped]) << i;
  }
}

TEST(PuzzlePlay, ClearingTheLastCuteLevelUnlocksAmericaForTheNextRun) {
  PuzzleScene game;
  ASSERT_TRUE(game.progress().getCategoryIsLock(EnumCategory::America));
  game.play(EnumCategory::Cute, 9);
  game.solveByDragging();
  // Watched longer than a plain win, because the unlock toast queues behind the first one.
  EXPECT_EQ(game.watchQueuedToasts(8.0f),
            (std::vector<std::string>{"Excellent", "America is unlock."}));
  EXPECT_FALSE(nextIsLit(game));

  game.tap("/Canvas/ButtonNext");
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kLastPuzzle);

  // Releasing a piece of the solved board again runs the completion again.
  const PuzzleScene::Point centre = game.centreOf(*game.scene().getViewPieceUse()[0]);
  // America is already unlocked by now, yet both toasts are expected again: the completion does
  // not depend on the level being new.
  game.press(centre);
  game.release(centre);
  EXPECT_EQ(game.watchQueuedToasts(8.0f),
            (std::vector<std::string>{"Excellent", "America is unlock."}));

  game.restart();
  EXPECT_FALSE(game.progress().getCategoryIsLock(EnumCategory::America));
  // Finishing Cute opens one link of the chain only; Australia has to wait for America.
  EXPECT_TRUE(game.progress().getCategoryIsLock(EnumCategory::Australia));
  EXPECT_EQ(game.progress().getMaxLevelNo(5), 10);
}

TEST(PuzzlePlay, ClearingEveryChainEndShowsTheAllClearText) {
  PuzzleScene game;
  for (EnumCategory c : Enum::kAllCategories) game.progress().setCategoryIsLock(c, false);
  // Puts category 4 at its last level by hand, so the Europe puzzle is all that is outstanding.
  // The other categories stay below 10, and the all-clear text is still expected.
  game.progress().setMaxLevelNo(4, 10);
  game.play(EnumCategory::Europe, 9);
  game.solveByDragging();
  EXPECT_EQ(game.watchQueuedToasts(14.0f),
            (std::vector<std::string>{"Excellent", "Congratulations! You complete the Europe.",
                                      ViewPieceScript::kAllClear}));
}

TEST(PuzzlePlay, NextOpensOnlyUpToTheHighestClearedLevelPlusOne) {
  PuzzleScene game;
  // With level 2 cleared, level 3 may be opened and level 4 may not. The first tap on next
  // therefore moves on and the second is refused.
  game.progress().setMaxLevelNo(5, 2);
  game.play(EnumCategory::Cute, 1);  // level 2
  game.tap("/Canvas/ButtonNext");
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "3/10");
  EXPECT_EQ(game.scene().getViewPieceUse().size(), 12u);
  game.tap("/Canvas/ButtonNext");
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "3/10");
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kClearFirst);

  // Two steps back lead from 3 to 1; the third has nowhere to go and must leave the counter alone.
  game.tap("/Canvas/ButtonPreview");
  game.tap("/Canvas/ButtonPreview");
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "1/10");
  game.tap("/Canvas/ButtonPreview");
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kFirstPuzzle);
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "1/10");
}

TEST(PuzzlePlay, HintsShowThePictureUntilTheyAreUsedUp) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 0);  // three hints
  const std::string overlay = "/Canvas/PanelViewHint/GroupBack";
  // left is the count expected after the tap, so three hints run 2, 1, 0.
  for (int left = 2; left >= 0; --left) {
    game.tap("/Canvas/ButtonViewHint");
    EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), std::to_string(left));
    ASSERT_NE(game.world().find(overlay), nullptr) << "the whole picture is shown";
    // The overlay has to be closed before the hint button is tapped again.
    game.tap(overlay);
    EXPECT_EQ(game.world().find(overlay), nullptr) << "a press anywhere hides it";
  }
  game.tap("/Canvas/ButtonViewHint");
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), "0");
  EXPECT_EQ(game.world().find(overlay), nullptr);
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kNoHintLeft) << "a word, not nothing";
  const auto* eye = game.world().find("/Canvas/ButtonViewHint")->getComponent<engine::ui::Image>();
  EXPECT_NE(eye->sprite()->texture->path.find("ButtonHintResting"), std::string::npos);
  // This puzzle was never solved, so next would be refused without a cleared level 1.
  game.progress().setMaxLevelNo(5, 1);
  game.tap("/Canvas/ButtonNext");
  ASSERT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "2/10");
  const int32_t peeks = Data::SceneParameter::getInstance().P_TblPuzzleCol->getCurrent()->HintTimes;
  // With no peeks the eye would have no reason to open, and the last check could not hold.
  ASSERT_GT(peeks, 0);
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), std::to_string(peeks));
  EXPECT_EQ(eye->sprite()->texture->path.find("ButtonHintResting"), std::string::npos)
      << "the eye opens again with the next puzzle's peeks";
}

// The indices of the pieces standing on each home, in cutting order.
std::vector<int32_t> places(SceneGameScript& pScene) {
  // Entry i is the place piece i holds now, so two snapshots compared index by index show which
  // pieces moved.
  std::vector<int32_t> at;
  for (const ViewPieceScript* piece : pScene.getViewPieceUse())
    at.push_back(piece->getCurrentPosID());
  return at;
}

TEST(PuzzlePlay, TapThenTapSwapsTheTwoAndATapElsewhereLetsGo) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 8);
  SceneGameScript& scene = game.scene();
  const auto& pieces = scene.getViewPieceUse();
  std::vector<int32_t> before = places(scene);

  game.tap(*pieces[3]);
  EXPECT_EQ(scene.getPickedPiece(), pieces[3]);
  EXPECT_EQ(places(scene), before) << "a first tap only picks";
  game.tap(*pieces[3]);
  EXPECT_EQ(scene.getPickedPiece(), nullptr) << "a tap on the picked piece lets go";

  game.tap(*pieces[3]);
  game.tap(PuzzleScene::Point{240, 770});  // between the bottom buttons
  EXPECT_EQ(scene.getPickedPiece(), nullptr) << "a tap on the background lets go";
  game.tap(*pieces[3]);
  game.tap("/Canvas/ButtonShuffle");
  EXPECT_EQ(scene.getPickedPiece(), nullptr);
  // The shuffle moved the pieces, so the earlier snapshot no longer serves as a baseline.
  before = places(scene);

  // Drops the sounds of the earlier taps, so the count of one below belongs to this swap alone.
  game.audio().clear();
  game.tap(*pieces[2]);
  game.tap(*pieces[11]);
  EXPECT_EQ(scene.getPickedPiece(), nullptr);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const size_t swapped = i == 2 ? 11 : i == 11 ? 2 : i;
    EXPECT_EQ(pieces[i]->getCurrentPosID(), before[swapped]) << i;
  }
  EXPECT_EQ(game.plays("sound/Swap.ogg"), 1);
  for (const size_t i : {2u, 11u}) {
    const engine::Vec3 at = pieces[i]->transform().localPosition();
    EXPECT_EQ((AlignPos{at.x, at.y}), pieces[i]->getAlignPos()) << "both rest in their cells";
  }

  // A drag that starts while a piece is picked is a plain drag.
  before = places(scene);
  game.tap(*pieces[0]);
  game.drag(game.centreOf(*pieces[5]), game.centreOf(*pieces[6]));
  EXPECT_EQ(scene.getPickedPiece(), nullptr);
  EXPECT_EQ(pieces[5]->getCurrentPosID(), before[6]);
  // Had the drag counted as the second tap, the picked piece 0 would have moved too.
  EXPECT_EQ(pieces[0]->getCurrentPosID(), before[0]);
}

TEST(PuzzlePlay, SolvingByTapsChimesAtHomesAndCelebratesWithTheAnimalsName) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 2);
  SceneGameScript& scene = game.scene();
  int swaps = 0;
  for (ViewPieceScript* piece : scene.getViewPieceUse()) {
    // A swap can also bring the displaced piece home, so each piece is checked at its turn, not up
    // front.
    if (piece->checkIsPosCorrect()) continue;
    game.tap(*piece);
    // Looks up who stands on the home now, since earlier swaps have changed it.
    game.tap(*scene.getFromColByCurrentPosID(piece->getOriginPosID()));
    ++swaps;
  }
  ASSERT_TRUE(scene.checkIsAllCorrect());
  EXPECT_EQ(game.plays("sound/Swap.ogg"), swaps);
  // Integer division rounds down: 7 swaps allow 3 to 7 chimes.
  EXPECT_GE(game.plays("sound/Chime.ogg"), swaps / 2) << "every swap brings one or two home";
  EXPECT_LE(game.plays("sound/Chime.ogg"), swaps);
  EXPECT_EQ(game.plays("sound/Cheer.ogg"), 1);

  const std::string name = "/Canvas/PanelCelebration/ImageNamePlate/TextAnimalName";
  // Must be read before the toasts are watched, because the celebration is gone by the end of
  // that.
  EXPECT_EQ(game.text(name),
            Data::SceneParameter::getInstance().P_TblPuzzleCol->getCurrent()->EngName);
  EXPECT_EQ(game.watchQueuedToasts(3.5f), (std::vector<std::string>{"Excellent"}));
  EXPECT_EQ(game.world().find(name), nullptr) << "the celebration is over";
  EXPECT_TRUE(nextIsLit(game));
}

TEST(PuzzlePlay, SoundOffMeansNoSwapChimeOrCheer) {
  PuzzleScene game;
  // Switched off before the puzzle opens, and the recorder is never cleared, so the last check
  // covers opening the scene as well.
  Data::SingletonData::getInstance().PPreferencesGameOptions->IsSoundOn = false;
  game.play(EnumCategory::Cute, 0);
  game.solveByDragging();
  ASSERT_TRUE(game.scene().checkIsAllCorrect());
  EXPECT_TRUE(game.audio().calls().empty());
}

}  // namespace
}  // namespace game_test
