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

ViewPieceScript& slot(PuzzleScene& pGame, const std::string& pName) {
  return *pGame.world().find("/Canvas/GroupImage/" + pName)->getComponent<ViewPieceScript>();
}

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
    scene.autoComplete();
    ViewPieceScript& probe = slot(game, c.probe);
    auto* image = probe.gameObject().getComponent<engine::ui::Image>();
    ASSERT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite()->rect, c.rect);
    EXPECT_EQ(probe.getAlignPos(), c.align);
    EXPECT_EQ(probe.transform().size().x, c.rect.w);
    EXPECT_EQ(probe.transform().size().y, c.rect.h);
    int enabled = 0;
    for (const ViewPieceScript* piece : scene.getViewPieceAll())
      enabled += piece->gameObject().getComponent<engine::ui::Image>()->enabled();
    EXPECT_EQ(enabled, static_cast<int>(c.used));
    if (!c.hidden.empty()) {
      EXPECT_FALSE(slot(game, c.hidden).gameObject().getComponent<engine::ui::Image>()->enabled());
    }
  }
}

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
  const Case cases[] = {
      {0, -1, "ImagePiece22"},    {1, -100, "ImagePiece22"}, {-80, 0, nullptr},  // column border
      {0, -107.5f, nullptr},                                                     // row border
      {-160, -214, nullptr},                                                     // its own box
      {-150, -200, nullptr},      {300, 0, nullptr},         {0, 330, nullptr},  // off the board
      {230, 100, "ImagePiece23"}, {0, 319.0f, nullptr},  // the picture's unshown top row
      {159, 318, "ImagePiece33"},
  };
  for (const Case& c : cases) {
    dropped.transform().setLocalPosition({c.x, c.y, 0});
    ViewPieceScript* target = scene.getViewPieceByCxCy(dropped);
    EXPECT_EQ(target ? target->gameObject().name() : "none", c.expected ? c.expected : "none")
        << c.x << ", " << c.y;
  }
}

TEST(SceneGameScript, AutoCompleteSolvesAndChangesNothingOnASolvedBoard) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 5);
  SceneGameScript& scene = game.scene();
  EXPECT_FALSE(scene.checkIsAllCorrect()) << "seeded shuffle leaves pieces out of place";
  scene.autoComplete();
  EXPECT_TRUE(scene.checkIsAllCorrect());
  std::vector<AlignPos> places;
  for (const ViewPieceScript* piece : scene.getViewPieceUse())
    places.push_back(piece->getAlignPos());
  scene.autoComplete();
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(scene.getViewPieceUse()[i]->getAlignPos(), places[i]);
}

TEST(SceneGameScript, CounterAndHintsComeFromTheRecordUnderTheCursor) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 8);  // level 9 of 10, five hints
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "9/10");
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), "5");
  SceneGameScript& scene = game.scene();
  scene.onClick_ButtonViewHint();
  scene.onClick_ButtonShuffle();
  EXPECT_EQ(scene.getHintCount(), 4) << "shuffle does not give hints back";
  scene.onClick_ButtonPreview();
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "8/10");
  EXPECT_EQ(game.text("/Canvas/ButtonViewHint/TextHintCount"), "4");
  EXPECT_EQ(scene.getViewPieceUse().size(), 16u);
}

TEST(SceneGameScript, MissingPictureShowsAPlaceholderAndStaysUsable) {
  PuzzleScene game;
  Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
  game.play(EnumCategory::Cute, 1);
  chosen.P_TblPuzzleCol->getCurrent()->ImagePath = "NoSuchAnimal.jpg";  // the same record
  game.world().loadScene(SceneGameScript::kSceneName);
  game.frames(2);
  EXPECT_EQ(game.toastText("PanelToast"), SceneGameScript::kPictureMissing);
  SceneGameScript& scene = game.scene();
  ASSERT_EQ(scene.getViewPieceUse().size(), 9u);
  EXPECT_NE(scene.getViewPieceUse()[0]->gameObject().getComponent<engine::ui::Image>()->sprite(),
            nullptr);
  scene.onClick_ButtonPreview();
  EXPECT_EQ(game.text("/Canvas/TextCurrentAndTotal"), "1/10");
  game.tap("/Canvas/ButtonReturn");
  game.frames(1);
  EXPECT_EQ(game.world().activeSceneName(), SceneGameScript::kReturnSceneName)
      << "the return button still works";
}

}  // namespace
}  // namespace game_test
