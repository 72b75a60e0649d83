// Every scene's first drawn frame is complete: reached the way a player reaches it (a tap
// whose handler loads it), the first frame that shows it equals the next one, pictures,
// thumbnails and board included. And every scene the game can start in runs at its frame rate.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/SceneMenuScript.h"
#include "game/support/GameWorld.h"

namespace {

using game_test::GameWorld;

struct Route {
  const char* scene;                // reached by the last tap
  std::vector<const char*> before;  // taps from the menu to the scene the last tap is on
  const char* last;
};

TEST(FirstFrameTest, EachStaticSceneIsWholeFromItsFirstFrame) {
  const Route routes[] = {
      {"SceneMap", {}, "/Canvas/ButtonPlay"},
      {"SceneMapDetail", {"/Canvas/ButtonPlay"}, "/Canvas/Button (0)"},
      {"SceneGame", {"/Canvas/ButtonPlay", "/Canvas/Button (0)"}, "/Canvas/ViewNewest"},
      {"SceneHowTo", {}, "/Canvas/ButtonHowTo"},
      {"SceneMenu", {"/Canvas/ButtonHowTo"}, "/Canvas/ButtonReturn"},
  };
  for (const Route& route : routes) {
    GameWorld game;
    game.load("SceneMenu");
    for (const char* tap : route.before) game.tap(tap);
    game.frames(3);
    const auto centre = engine::designCentre(game.world(), route.last);
    ASSERT_TRUE(centre) << route.last;
    game.world().pushInput(engine::PointerEvent{engine::PointerPhase::Down, centre->first, centre->second, 0});
    const engine::DrawList before = game.world().frame(GameWorld::kFrame);
    game.world().pushInput(engine::PointerEvent{engine::PointerPhase::Up, centre->first, centre->second, 0});
    // the handler loads the scene at the end of this frame; the first frame unlike the last
    // of the old scene is the new scene's first
    std::vector<engine::DrawList> lists;
    for (int i = 0; i < 3; ++i) lists.push_back(game.world().frame(GameWorld::kFrame));
    ASSERT_EQ(game.world().activeSceneName(), route.scene);
    const auto shown = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return !(l == before); });
    ASSERT_LT(std::distance(lists.begin(), shown), 2) << route.scene << " never shows";
    const engine::DrawList& first = *shown;
    const engine::DrawList& second = *(shown + 1);
    EXPECT_EQ(first.items.size(), second.items.size()) << route.scene;
    EXPECT_TRUE(first == second) << route.scene << ": the second frame differs from the first";
  }
}

TEST(FirstFrameTest, EveryStartSceneRunsAtTheGamesFrameRate) {
  for (const char* scene : {"SceneMenu", "SceneMap", "SceneGame", "SceneHowTo", "SceneEnding"}) {
    GameWorld game;
    game.load(scene);
    EXPECT_EQ(game.world().screen().targetFrameRate(),
              Assets::Scripts::AView::SceneMenuScript::kFrameRate)
        << scene;
  }
}

}  // namespace
