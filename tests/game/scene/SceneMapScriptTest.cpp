// The continent map: the locks of a first start, the refusal naming what to finish first
// (with the padlock shaking and the place to finish first pulsing), the way into an open
// category, a lock picture gone once its category is open, the medal of a finished place,
// and a category that a damaged progress marks as locked.
#include "game/scene/SceneMapScript.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/support/GameWorld.h"
#include "game/view/ViewLockedPlaceScript.h"

namespace Assets::Scripts::AView {
namespace {

using Enum::EnumCategory;
using game_test::GameWorld;

// Padlock images share the index of their button, and the picture counts as shown while its Image
// is enabled. The lookup is unchecked, so the map must be active and the index must be one with a
// padlock.
bool lockShown(GameWorld& pGame, int pIndex) {
  return pGame.object("/Canvas/Image (" + std::to_string(pIndex) + ")")
      ->getComponent<engine::ui::Image>()
      ->enabled();
}

// The menu prepares the progress; the map is entered from it.
GameWorld& toMap(GameWorld& pGame) {
  pGame.load("SceneMenu");
  pGame.tap("/Canvas/ButtonPlay");
  return pGame;
}

TEST(SceneMap, FirstStartLocksFourAndRefusesEachWithItsHint) {
  GameWorld game;
  toMap(game);
  // On a first start only buttons 0 and 1 lead anywhere; the padlocks are on 2 to 5.
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(lockShown(game, i)) << i;
  const char* hints[] = {"This is lock!\n complete [Global Cute] first.",
                         "This is lock!\n Try to complete [Africa] first.",
                         "This is lock!\n Try to complete [America] first.",
                         "This is lock!\n Try to complete [Asia] first."};
  // The taps follow each other without a wait, so each new hint must replace the toast before it.
  // The hints start at button 2, hence the index i - 2.
  for (int i = 2; i <= 5; ++i) {
    game.tap("/Canvas/Button (" + std::to_string(i) + ")");
    EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
    EXPECT_EQ(game.toastText(), hints[i - 2]);
  }
}

TEST(SceneMap, ALockedPlaceShakesItsPadlockAndPulsesThePlaceToFinishFirst) {
  GameWorld game;
  toMap(game);
  const std::string ring = "/Canvas/" + std::string(ViewLockedPlaceScript::kObjectName);
  auto* glow = game.object(ring)->getComponent<engine::ui::Image>();
  // The ring exists from the start but stays invisible until a locked place is tapped, so it is
  // found once and its Image kept for both rounds.
  EXPECT_FALSE(glow->enabled());
  // Asia waits for Africa; Australia for America, itself still locked.
  for (const auto& [locked, finishFirst] : {std::pair{3, 1}, std::pair{4, 2}}) {
    SCOPED_TRACE(locked);
    game.tap("/Canvas/Button (" + std::to_string(locked) + ")");
    EXPECT_EQ(game.toastText(), SceneMapScript::kButtons[locked].mLockHint) << "the toast stays";
    engine::GameObject* toast = game.object("/Canvas/PanelToast/GroupBack");
    EXPECT_TRUE(glow->enabled());
    // One ring serves all places: it has to be moved onto the place to finish first, which the
    // half-unit tolerance checks. In the second round it must move from button 1 to button 2.
    const auto at = engine::designCentre(game.world(), ring);
    const auto place =
        engine::designCentre(game.world(), "/Canvas/Button (" + std::to_string(finishFirst) + ")");
    ASSERT_TRUE(at && place);
    EXPECT_NEAR(at->first, place->first, 0.5f);
    EXPECT_NEAR(at->second, place->second, 0.5f);
    engine::GameObject* padlock = game.object("/Canvas/Image (" + std::to_string(locked) + ")");
    // Read straight after the tap, while the padlock is still turning; any angle other than zero
    // will do.
    EXPECT_NE(padlock->transform().localRotation(), 0.0f) << "shaking";
    // The pulse must be over after exactly this time, while the toast, which started with the same
    // tap, is still at full strength.
    game.wait(ViewLockedPlaceScript::kPulseSeconds);
    EXPECT_FALSE(glow->enabled());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f)
        << "the long toast is still fully shown after 2.4 s";
    // By now the shake must have ended at exactly zero, not just close to it, so the padlock does
    // not stay crooked.
    game.wait(2.0f);
    EXPECT_EQ(padlock->transform().localRotation(), 0.0f);
  }
}

TEST(SceneMap, APlaceWithEveryLevelClearedWearsAMedal) {
  GameWorld game(game_test::Catalogue::Fixture);
  game.load("SceneMenu");
  // The progress is changed between the menu, which loads it, and the tap that opens the map, so
  // the map is built from the new values.
  Data::SingletonData::getInstance().PPreferencesUser->setMaxLevelNo(
      static_cast<int32_t>(EnumCategory::Africa), 3);  // the fixture's last Africa level
  Data::SingletonData::getInstance().PPreferencesUser->setMaxLevelNo(
      static_cast<int32_t>(EnumCategory::Cute), 2);  // one short
  game.tap("/Canvas/ButtonPlay");
  const auto medal = [&game](int pIndex) {
    return game.object("/Canvas/ImageFinished (" + std::to_string(pIndex) + ")")
        ->getComponent<engine::ui::Image>()
        ->enabled();
  };
  // Only Africa, button 1, has all its levels cleared. Cute stands at 2 of 3, and the places with
  // nothing cleared must show no medal either.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(medal(i), i == 1) << i;
}

TEST(SceneMap, OpenCategoriesLeadToTheirDetail) {
  // These are the two places open on a first start. Each gets a world of its own, since the tap
  // leaves the map.
  const std::pair<int, EnumCategory> open[] = {{0, EnumCategory::Cute}, {1, EnumCategory::Africa}};
  for (const auto& [button, category] : open) {
    GameWorld game;
    toMap(game);
    game.tap("/Canvas/Button (" + std::to_string(button) + ")");
    EXPECT_TRUE(game.onScene("SceneMapDetailObject"));
    EXPECT_EQ(Data::SceneParameter::getInstance().PEnumCategory_Selected, category);
  }
}

TEST(SceneMap, UnlockedAsiaLosesItsLockAndOpens) {
  GameWorld game;
  game.load("SceneMenu");
  Pref::PreferencesUser& user = *Data::SingletonData::getInstance().PPreferencesUser;
  // The lock is first changed in the loaded preferences and then saved, so both the memory and the
  // stored value say that Asia is open.
  user.setCategoryIsLock(EnumCategory::Asia, false);
  user.saveIsCXLock(EnumCategory::Asia);
  game.tap("/Canvas/ButtonPlay");
  EXPECT_FALSE(lockShown(game, 3));
  // Opening Asia must not open Australia, the place after it.
  EXPECT_TRUE(lockShown(game, 4));
  game.tap("/Canvas/Button (3)");
  EXPECT_TRUE(game.onScene("SceneMapDetailObject"));
  EXPECT_EQ(Data::SceneParameter::getInstance().PEnumCategory_Selected, EnumCategory::Asia);
}

TEST(SceneMap, ALockedStartingCategoryIsRefusedWithAnEmptyToast) {
  GameWorld game;
  game.load("SceneMenu");
  Pref::PreferencesUser& user = *Data::SingletonData::getInstance().PPreferencesUser;
  user.setCategoryIsLock(EnumCategory::Cute, true);  // play never locks it again: not saved
  game.tap("/Canvas/ButtonPlay");
  // Cute is the starting place and has nothing to finish before it, so its refusal has no hint to
  // show. The tap must still be refused, and the map must stay usable.
  game.tap("/Canvas/Button (0)");
  EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
  EXPECT_EQ(game.toastText(), "");
  game.tap("/Canvas/ButtonReturn");
  EXPECT_TRUE(game.onScene("SceneMenuObject"));
}

}  // namespace
}  // namespace Assets::Scripts::AView
