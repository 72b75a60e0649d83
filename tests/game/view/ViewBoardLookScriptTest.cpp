// The board's look on the real puzzle scene: borders only round pieces not yet home and none
// on a whole picture; a pressed piece lifted over its shadow with the cell it would land on
// glowing, and all of it gone at the release; a chime and a sparkle only where a swap brings
// a piece home.
#include "game/view/ViewBoardLookScript.h"

#include <gtest/gtest.h>

#include "game/support/PuzzleSceneFixture.h"

namespace game_test {
namespace {

bool borderShown(const ViewPieceScript& pPiece) {
  const engine::GameObject* border = pPiece.gameObject().findChild(ViewBoardLookScript::kBorderName);
  return border && border->activeSelf();
}

engine::GameObject* onBoard(PuzzleScene& pGame, const std::string& pName) {
  return pGame.world().find("/Canvas/GroupImage/" + pName);
}

TEST(ViewBoardLook, BordersMarkThePiecesNotYetHomeAndLeaveAWholePictureClean) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 5);  // 4 x 4: four slots hidden
  SceneGameScript& scene = game.scene();
  game.frames(1);
  int home = 0;
  for (const ViewPieceScript* piece : scene.getViewPieceUse()) {
    EXPECT_EQ(borderShown(*piece), !piece->checkIsPosCorrect());
    home += piece->checkIsPosCorrect();
  }
  ASSERT_LT(home, 16);
  for (const ViewPieceScript* piece : scene.getViewPieceAll()) {
    if (!piece->getImagePiece()->enabled()) {
      EXPECT_FALSE(borderShown(*piece)) << "hidden slot";
    }
  }
  scene.autoComplete();
  game.frames(1);
  for (const ViewPieceScript* piece : scene.getViewPieceUse()) EXPECT_FALSE(borderShown(*piece));
}

TEST(ViewBoardLook, APressedPieceLiftsOverItsShadowAndTheTargetCellGlows) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 0);
  SceneGameScript& scene = game.scene();
  ViewPieceScript& dragged = *scene.getViewPieceUse()[0];
  ViewPieceScript& target = *scene.getViewPieceUse()[4];
  const PuzzleScene::Point from = game.centreOf(dragged), to = game.centreOf(target);
  game.press(from);
  game.move({from.x + 20, from.y + 20});
  game.move(to);
  EXPECT_FLOAT_EQ(dragged.transform().localScale().x, ViewBoardLookScript::kLiftScale);
  engine::GameObject* shadow = onBoard(game, ViewBoardLookScript::kShadowName);
  engine::GameObject* cell = onBoard(game, ViewBoardLookScript::kTargetCellName);
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(cell, nullptr);
  const engine::Vec3 glow = cell->transform().localPosition();
  EXPECT_EQ((AlignPos{glow.x, glow.y}), target.getAlignPos());
  EXPECT_EQ(cell->transform().size(), target.transform().size());
  // Drawn in this order at the end of the board: glow, shadow, the lifted piece.
  engine::GameObject& board = *game.world().find("/Canvas/GroupImage");
  const std::size_t last = board.childCount() - 1;
  EXPECT_EQ(board.child(last), &dragged.gameObject());
  EXPECT_EQ(board.child(last - 1), shadow);
  EXPECT_EQ(board.child(last - 2), cell);

  game.move({from.x, 770});  // off the board: nothing to land on
  EXPECT_EQ(onBoard(game, ViewBoardLookScript::kTargetCellName), nullptr);
  game.release({from.x, 770});
  game.frames(1);
  EXPECT_FLOAT_EQ(dragged.transform().localScale().x, 1.0f);
  EXPECT_EQ(onBoard(game, ViewBoardLookScript::kShadowName), nullptr);
}

TEST(ViewBoardLook, OnlyASwapThatBringsAPieceHomeChimesAndSparkles) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 2);
  SceneGameScript& scene = game.scene();
  scene.autoComplete();
  ViewPieceScript& a = *scene.getViewPieceUse()[1];
  ViewPieceScript& b = *scene.getViewPieceUse()[6];
  game.drag(game.centreOf(a), game.centreOf(b));  // both leave home
  ASSERT_FALSE(a.checkIsPosCorrect());
  EXPECT_EQ(game.plays("sound/Swap.ogg"), 1);
  EXPECT_EQ(game.plays("sound/Chime.ogg"), 0);
  EXPECT_EQ(onBoard(game, ViewBoardLookScript::kSparkleName), nullptr);

  game.drag(game.centreOf(a), game.centreOf(b));  // both come home: one chime, two sparkles
  ASSERT_TRUE(a.checkIsPosCorrect() && b.checkIsPosCorrect());
  EXPECT_EQ(game.plays("sound/Chime.ogg"), 1);
  engine::GameObject& board = *game.world().find("/Canvas/GroupImage");
  std::vector<AlignPos> sparkles;
  for (size_t i = 0; i < board.childCount(); ++i) {
    const engine::GameObject& child = *board.child(i);
    if (child.name() != ViewBoardLookScript::kSparkleName) continue;
    const engine::Vec3 at = child.transform().localPosition();
    sparkles.push_back({at.x, at.y});
  }
  EXPECT_EQ(sparkles, (std::vector<AlignPos>{a.getAlignPos(), b.getAlignPos()}));
  game.seconds(1.0f);
  EXPECT_EQ(onBoard(game, ViewBoardLookScript::kSparkleName), nullptr) << "brief";
}

}  // namespace
}  // namespace game_test
