// The piece record on the real board: exchanges keep the board a permutation whatever the
// sequence, a swap undone restores both pieces, and the unlock chains with their messages.
#include "game/view/ViewPieceScript.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/support/PuzzleSceneFixture.h"

namespace game_test {
namespace {

// The rows spell out two chains, Cute to America to Australia and Africa to Asia to Europe. The
// last category of each chain unlocks nothing but still has a message, while None and the cast
// value 9 give neither.
TEST(ViewPieceScript, UnlockTableFollowsTheTwoChains) {
  struct Case {
    EnumCategory cleared;
    std::optional<EnumCategory> unlocked;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {EnumCategory::Africa, EnumCategory::Asia, "Asia is unlock."},
      {EnumCategory::America, EnumCategory::Australia, "Australia is unlock."},
      {EnumCategory::Asia, EnumCategory::Europe, "Europe is unlock."},
      {EnumCategory::Cute, EnumCategory::America, "America is unlock."},
      {EnumCategory::Australia, std::nullopt, "Congratulations! You complete the Australia."},
      {EnumCategory::Europe, std::nullopt, "Congratulations! You complete the Europe."},
      {EnumCategory::None, std::nullopt, std::nullopt},
      {static_cast<EnumCategory>(9), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ViewPieceScript::getUnlockedByClearing(c.cleared), c.unlocked)
        << Enum::toString(c.cleared);
    EXPECT_EQ(ViewPieceScript::getClearMessage(c.cleared), c.message) << Enum::toString(c.cleared);
  }
}

// Current ids are a permutation of the origin ids, and every piece rests where the slot of
// its current id rests.
void expectBoardIsAPermutation(const SceneGameScript& pScene, Enum::EnumPuzzleMode pMode) {
  // Maps each slot's origin id to the position where that slot rests, so a piece's current id can
  // be turned into the place it must occupy.
  std::map<int32_t, AlignPos> homeOf;
  for (const PiecePlacement& p : PuzzleBoard::getPlacements(pMode))
    homeOf[p.mSlot->mOriginPosID] = p.mAlignPos;
  std::set<int32_t> current;
  for (const ViewPieceScript* piece : pScene.getViewPieceUse()) {
    current.insert(piece->getCurrentPosID());
    // Stops before the lookup below, because operator[] would quietly insert a default position
    // for an unknown id. ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(homeOf.count(piece->getCurrentPosID())) << piece->getCurrentPosID();
    EXPECT_EQ(piece->getAlignPos(), homeOf[piece->getCurrentPosID()]);
    const engine::Vec3 at = piece->transform().localPosition();
    EXPECT_EQ((AlignPos{at.x, at.y}), piece->getAlignPos());
  }
  // A repeated id collapses in the set: with 20 pieces on 20 slots, one duplicate would leave 19
  // ids and fail here.
  EXPECT_EQ(current.size(), homeOf.size());
}

TEST(ViewPieceScript, AnySequenceOfSwapsKeepsThePermutationAndUndoRestores) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 8);  // 4 x 5
  SceneGameScript& scene = game.scene();
  const auto& pieces = scene.getViewPieceUse();
  ASSERT_EQ(pieces.size(), 20u);
  for (int i = 0; i < 200; ++i) {
    // The two draws are independent, so some rounds may swap a piece with itself.
    ViewPieceScript& a = *pieces[Assets::Scripts::CUtility::CRandomUtil::next(20)];
    ViewPieceScript& b = *pieces[Assets::Scripts::CUtility::CRandomUtil::next(20)];
    a.swapViewPiece(b);
  }
  expectBoardIsAPermutation(scene, Enum::EnumPuzzleMode::m4x5);

  ViewPieceScript& a = *pieces[3];
  ViewPieceScript& b = *pieces[11];
  // Holds copies of the ids, since the swap changes what the getters return.
  const auto before = std::pair{a.getCurrentPosID(), b.getCurrentPosID()};
  const auto placesBefore = std::pair{a.getAlignPos(), b.getAlignPos()};
  a.swapViewPiece(b);
  EXPECT_EQ(a.getCurrentPosID(), before.second);
  EXPECT_EQ(a.getAlignPos(), placesBefore.second);
  // With four columns, row 3 and column 4 give 2 * 4 + 4 = 12, whatever slot the piece now rests
  // in.
  EXPECT_EQ(b.getOriginPosID(), (b.getRow() - 1) * 4 + b.getCol()) << "origin ids never move";
  // A swap is its own inverse, even from a shuffled board.
  a.swapViewPiece(b);
  EXPECT_EQ((std::pair{a.getCurrentPosID(), b.getCurrentPosID()}), before);
  EXPECT_EQ((std::pair{a.getAlignPos(), b.getAlignPos()}), placesBefore);
  // Swapping a piece with itself must leave its id and place as they were.
  a.swapViewPiece(a);
  EXPECT_EQ(a.getCurrentPosID(), before.first);
  EXPECT_EQ(a.getAlignPos(), placesBefore.first);
}

}  // namespace
}  // namespace game_test
