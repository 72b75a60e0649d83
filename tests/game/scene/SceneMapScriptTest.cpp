// The continent map: the locks of a first start, the refusal naming what to finish first,
// the way into an open category, a lock picture gone once its category is open, and a
// category that a damaged progress marks as locked.
#include "game/scene/SceneMapScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/support/GameWorld.h"

namespace Assets::Scripts::AView {
namespace {

using Enum::EnumCategory;
using game_test::GameWorld;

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
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(lockShown(game, i)) << i;
  const char* hints[] = {"This is lock!\n complete [Global Cute] first.",
                         "This is lock!\n Try to complete [Africa] first.",
                         "This is lock!\n Try to complete [America] first.",
                         "This is lock!\n Try to complete [Asia] first."};
  for (int i = 2; i <= 5; ++i) {
    game.tap("/Canvas/Button (" + std::to_string(i) + ")");
    EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
    EXPECT_EQ(game.toastText(), hints[i - 2]);
  }
}

TEST(SceneMap, OpenCategoriesLeadToTheirDetail) {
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
  user.setCategoryIsLock(EnumCategory::Asia, false);
  user.saveIsCXLock(EnumCategory::Asia);
  game.tap("/Canvas/ButtonPlay");
  EXPECT_FALSE(lockShown(game, 3));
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
  game.tap("/Canvas/Button (0)");
  EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
  EXPECT_EQ(game.toastText(), "");
  game.tap("/Canvas/ButtonReturn");
  EXPECT_TRUE(game.onScene("SceneMenuObject"));
}

}  // namespace
}  // namespace Assets::Scripts::AView
