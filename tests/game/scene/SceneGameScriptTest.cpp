// The puzzle scene's controller on the real scene: cutting per grid mode, drop targeting at
// borders, outside the board and over hidden slots, hints, the counter, auto-complete, and a
// missing picture that leaves the scene usable.
#include "game/scene/SceneGameScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/panel/PanelViewHintScript.h"
#include "game/support/PuzzleSceneFixture.h"

namespace game_test {
namespace {

using Enum::EnumPuzzleMode;

// Slot names end in row, then column, both from 1: ImagePiece43 is row 4, column 3. The lookup is
// dereferenced unchecked, so the name must be one of the scene's 20 slots.
ViewPieceScript& slot(PuzzleScene& pGame, const std::string& pName) {
  return *pGame.world().find("/Canvas/GroupImage/" + pName)->getComponent<ViewPieceScript>();
}

// The scene has a fixed grid of 5 rows by 4 columns, and each mode uses its upper-left part. The
// mode names give columns first: m3x4 is 3 columns by 4 rows, so its last piece is ImagePiece43.
TEST(SceneGameScript, CutsEachModeOntoItsSlotsAndHidesTheRest) {
  struct Case {
    int32_t index;  // in Cute's list
    EnumPuzzleMode mode;
    size_t used;
    std::string probe;
    engine::RectF rect;
    AlignPos align;
    std::string hidden;
  };
  // The picture is 480 x 640. For 3 x 3 a piece is 160 wide and 640 / 3, cut to 213, high, so the
  // last one starts at (320, 426). Positions count from the picture's centre: the rows lie at
  // -214, -1 and 212, a step of 213 apart.
  const Case cases[] = {
      {0,
       EnumPuzzleMode::m3x3,
       9,
       "ImagePiece33",
       {320, 426, 160, 213},
       {160, 212},
       "ImagePiece14"},
      {2,
       EnumPuzzleMode::m3x4,
       12,
       "ImagePiece43",
       {320, 480, 160, 160},
       {160, 240},
       "ImagePiece44"},
      {5,
       EnumPuzzleMode::m4x4,
       16,
       "ImagePiece44",
       {360, 480, 120, 160},
       {180, 240},
       "ImagePiece51"},
      {8, EnumPuzzleMode::m4x5, 20, "ImagePiece54", {360, 512, 120, 128}, {180, 256}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PuzzleScene game;
    game.play(EnumCategory::Cute, c.index);
    SceneGameScript& scene = game.scene();
    EXPECT_EQ(scene.getViewPieceAll().size(), 20u);
    ASSERT_EQ(scene.getViewPieceUse().size(), c.used);
    // The level starts shuffled, so the pieces are put home before the probe is compared with the
    // table's resting place.
    scene.autoComplete();
    ViewPieceScript& probe = slot(game, c.probe);
    auto* image = probe.gameObject().getComponent<engine::ui::Image>();
    ASSERT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite()->rect, c.rect);
    EXPECT_EQ(probe.getAlignPos(), c.align);
    EXPECT_EQ(probe.transform().size().x, c.rect.w);
    EXPECT_EQ(probe.transform().size().y, c.rect.h);
    // Counting the enabled images over all 20 slots catches a stray visible one that the single
    // probe and the single hidden slot would miss.
    int enabled = 0;
    for (const ViewPieceScript* piece : scene.getViewPieceAll())
      enabled += piece->gameObject().getComponent<engine::ui::Image>()->enabled();
    EXPECT_EQ(enabled, static_cast<int>(c.used));
    // The 4 x 5 mode uses every slot, so its row names no hidden one.
    if (!c.hidden.empty()) {
      EXPECT_FALSE(slot(game, c.hidden).gameObject().getComponent<engine::ui::Image>()->enabled());
    }
  }
}

// The other pieces stay at home while one piece is moved about. The middle piece covers x from -80
// to 80 and y from -107.5 to 105.5, and a centre exactly on such an edge belongs to no piece.
TEST(SceneGameScript, DropTargetNeedsACentreStrictlyInsideAnotherUsedPiece) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 0);  // 3 x 3: pieces 160 x 213, rows at -214, -1, 212
  SceneGameScript& scene = game.scene();
  scene.autoComplete();
  ViewPieceScript& dropped = slot(game, "ImagePiece11");  // rests at (-160, -214)
  struct Case {
    float x, y;
    const char* expected;  // none: nullptr
  };
  // The last row ends at 212 + 106.5 = 318.5. So y = 318 still hits ImagePiece33, while 319 hits
  // nothing although the picture reaches to 320.
  const Case cases[] = {
      {0, -1, "ImagePiece22"},    {1, -100, "ImagePiece22"}, {-80, 0, nullptr},  // column border
      {0, -107.5f, nullptr},                                                     // row border
      {-160, -214, nullptr},                                                     // its own box
      {-150, -200, nullptr},      {300, 0, nullptr},         {0, 330, nullptr},  // off the board
      {230, 100, "ImagePiece23"}, {0, 319.0f, nullptr},  // the picture's unshown top row
      {159, 318, "ImagePiece33"},
  };
  for (const Case& c : cases) {
    // Only the dropped piece moves and every case sets its position anew, so the cases do not
    // depend on their order.
    dropped.transform().setLocalPosition({c.x, c.y, 0});
    ViewPieceScript* target = scene.getViewPieceByCxCy(dropped);
    // A missing target is compared as the word "none", so no null pointer is read and a failure
    // prints a readable name.
    EXPECT_EQ(target ? target->gameObject().name() : "none", c.expected ? c.expected : "none")
        << c.x << ", " << c.y;
  }
}

TEST(SceneGameScript, AutoCompleteSolvesAndChangesNothingOnASolvedBoard) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 5);
  SceneGameScript& scene = game.scene();
  // The board must start unsolved, or the check after autoComplete would pass without it doing
  // anything.
  EXPECT_FALSE(scene.checkIsAllCorrect()) << "seeded shuffle leaves pieces out of place";
  scene.autoComplete();
  EXPECT_TRUE(scene.checkIsAllCorrect());
  std::vector<AlignPos> places;
  for (const ViewPieceScript* piece : scene.getViewPieceUse())
    places.push_back(piece->getAlignPos());
  // The second call runs on a solved board. Places are compared by index, so it must keep the
  // order of the used pieces as well as their positions.
  scene.autoComplete();
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(scene.getViewPieceUse()[i]->getAlignPos(), places[i]);
}

TEST(SceneGameScript, CounterAndHintsComeFromTheRecordUnderTheCursor) {
  PuzzleScene game;
  // The cursor counts from 0, so index 8 shows as level 9.
  game.play(EnumCategory::Cute, 8);  // level 9 of 10, five hints
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "9/10");
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), "5");
  SceneGameScript& scene = game.scene();
  // Viewing a hint takes the count from 5 to 4. The shuffle that follows must leave it there, or
  // shuffling would be a way to get hints for free.
  scene.onClick_ButtonViewHint();
  scene.onClick_ButtonShuffle();
  EXPECT_EQ(scene.getHintCount(), 4) << "shuffle does not give hints back";
  scene.onClick_ButtonPreview();
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "8/10");
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), "4");
  // The level before has 16 pieces where this one has 20, so the board was really cut again and
  // not just relabelled.
  EXPECT_EQ(scene.getViewPieceUse().size(), 16u);
}

TEST(SceneGameScript, MissingPictureShowsAPlaceholderAndStaysUsable) {
  PuzzleScene game;
  Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
  game.play(EnumCategory::Cute, 1);
  // The list holds shared records, so this changes the very record the scene reads when it loads
  // again. The change has to come before loadScene.
  chosen.P_TblPuzzleCol->getCurrent()->ImagePath = "NoSuchAnimal.jpg";  // the same record
  game.world().loadScene(SceneGameScript::kSceneName);
  game.frames(2);
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kPictureMissing);
  SceneGameScript& scene = game.scene();
  // The grid is still cut into its nine pieces, and the first of them carries a sprite even though
  // the picture could not be found.
  ASSERT_EQ(scene.getViewPieceUse().size(), 9u);
  EXPECT_NE(scene.getViewPieceUse()[0]->gameObject().getComponent<engine::ui::Image>()->sprite(),
            nullptr);
  // Moving to the level before checks that a failed picture does not block the buttons that change
  // level.
  scene.onClick_ButtonPreview();
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "1/10");
  game.tap("/Canvas/ButtonReturn");
  game.frames(1);
  EXPECT_EQ(game.world().activeSceneName(), SceneGameScript::kReturnSceneName)
      << "the return button still works";
}

// A list of the test's own: levels not numbered 1..n, and hint counts that are not the old
// count minus one, so a counter made of the index or a hint count left over shows.
std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleCol> oddlyNumberedLevels() {
  struct Row {
    const char* name;
    int32_t level, hints, mode;
  };
  auto col = std::make_shared<Sqlite::dbPuzzle::TblPuzzleCol>();
  int64_t id = 40;
  // The digits of the mode give columns and rows: 33 makes 9 pieces, 34 makes 12 and 44 makes 16.
  // The ids run from 40, so they match neither the level numbers nor the list positions.
  for (const Row& row : {Row{"Puppy", 4, 5, 33}, Row{"Kitten", 7, 1, 34}, Row{"Bunny", 9, 4, 44}}) {
    auto record = std::make_shared<Sqlite::dbPuzzle::TblPuzzleData>();
    record->_id = id++;
    record->EngName = row.name;
    record->EngDescription = std::string(row.name) + " facts";
    record->ImagePath = std::string(row.name) + ".jpg";
    record->LevelNo = row.level;
    record->HintTimes = row.hints;
    record->Mode = row.mode;
    // Called once the raw fields are filled, so whatever it derives from them sees this row's
    // values.
    record->initialEnums();
    col->add(record);
  }
  return col;
}

TEST(SceneGameScript, NextAndPreviousShowTheRecordsLevelHintsAndIntroduction) {
  PuzzleScene game;
  // With level 9 cleared, all three records are within reach and Next is not refused.
  game.progress().setMaxLevelNo(5, 9);
  game.play(EnumCategory::Cute, oddlyNumberedLevels(), 0);
  const std::string counter = "/Canvas/TextCurrentAndTotal";
  const std::string hints = "/Canvas/ButtonViewHint/TextHintCount";
  // The counter pairs the record's own level number, 4, with the number of records in the list, 3.
  EXPECT_EQ(game.text(counter), "4/3");
  EXPECT_EQ(game.text(hints), "5");
  // Spending one hint leaves 4 on the counter. A count carried over to Kitten would show 4 or 3,
  // not the 1 in its record.
  game.tap("/Canvas/ButtonViewHint");
  game.tap("/Canvas/PanelViewHint/GroupBack");
  EXPECT_EQ(game.text(hints), "4");

  struct Step {
    const char* button;
    const char* counter;
    const char* hints;
    const char* title;
    size_t pieces;
  };
  // The walk goes to the end and back. Puppy must show 5 again at the last step, although one of
  // its hints was spent before.
  const Step steps[] = {{"ButtonNext", "7/3", "1", "Kitten", 12},
                        {"ButtonNext", "9/3", "4", "Bunny", 16},
                        {"ButtonPreview", "7/3", "1", "Kitten", 12},
                        {"ButtonPreview", "4/3", "5", "Puppy", 9}};
  const std::string dialog = "/Canvas/PanelYesOnly/GroupBack/ImageFrame/";
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.button) + " to " + step.counter);
    game.tap("/Canvas/" + std::string(step.button));
    EXPECT_EQ(game.text(counter), step.counter);
    EXPECT_EQ(game.text(hints), step.hints);
    EXPECT_EQ(game.scene().getViewPieceUse().size(), step.pieces);
    game.tap("/Canvas/ButtonIntroduction");
    EXPECT_EQ(game.text(dialog + "TextTitle"), step.title);
    EXPECT_EQ(game.text(dialog + "TextHint"), std::string(step.title) + " facts");
    // The dialog is closed before the next step, so the next button is tapped on the bare puzzle
    // scene.
    game.tap(dialog + "ButtonYesOnly");
  }
}

TEST(SceneGameScript, ClearingALevelReachedByNextOrPreviousRecordsThatLevel) {
  // Both cases arrive at the middle record, level 7, from opposite ends of the list.
  struct Case {
    int32_t start;
    const char* button;
    int32_t recorded;
  };
  // Six cleared: 7 is the next level to play, 9 the first one out of reach.
  for (const Case& c : {Case{0, "ButtonNext", 7}, Case{2, "ButtonPreview", 7}}) {
    SCOPED_TRACE(c.button);
    PuzzleScene game;
    game.progress().setMaxLevelNo(5, 6);
    game.play(EnumCategory::Cute, oddlyNumberedLevels(), c.start);
    game.tap("/Canvas/" + std::string(c.button));
    ASSERT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "7/3");
    // The puzzle is finished through drags, the way a player finishes it, so the win goes through
    // the drop handling.
    game.solveByDragging();
    ASSERT_TRUE(game.scene().checkIsAllCorrect());
    // The progress stood at 6. Crediting the level the scene was opened with, 4 or 9, or the place
    // in the list would not give 7.
    EXPECT_EQ(game.progress().getMaxLevelNo(5), c.recorded);
  }
}

}  // namespace
}  // namespace game_test
