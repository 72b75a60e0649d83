// The whole game in the headless world, played by taps and drags only: a first start, a
// play-through from a fresh data folder to the ending along both unlock chains, and starts
// over a damaged catalogue or progress store.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/ui/Image.h"
#include "game/data/SingletonData.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneMapScript.h"
#include "game/support/GameWorld.h"
#include "game/view/ViewNewestScript.h"
#include "game/view/ViewPieceScript.h"

namespace Assets::Scripts::AView {
namespace {

using Enum::EnumCategory;
using game_test::Catalogue;
using game_test::GameWorld;

const Pref::PreferencesUser& progress() {
  return *Data::SingletonData::getInstance().PPreferencesUser;
}

SceneGameScript& puzzle(GameWorld& pGame) {
  return *pGame.object("/SceneGameObject")->getComponent<SceneGameScript>();
}

std::string piecePath(const ViewPieceScript& pPiece) {
  return "/Canvas/" + std::string(SceneGameScript::kGroupImageName) + "/" +
         pPiece.gameObject().name();
}

// Drags every misplaced piece onto the piece standing on its home; the number of drags.
int solveByDragging(GameWorld& pGame) {
  int drags = 0;
  for (ViewPieceScript* piece : puzzle(pGame).getViewPieceUse()) {
    if (piece->checkIsPosCorrect()) continue;
    const ViewPieceScript* onHome = puzzle(pGame).getFromColByCurrentPosID(piece->getOriginPosID());
    const auto from = engine::designCentre(pGame.world(), piecePath(*piece));
    const auto to = engine::designCentre(pGame.world(), piecePath(*onHome));
    pGame.drag(from->first, from->second, to->first, to->second);
    ++drags;
  }
  return drags;
}

// The development button puts every piece home; a tap on a piece then completes the level.
void solveByTheDevelopmentButton(GameWorld& pGame) {
  pGame.tap("/Canvas/Button (1)");
  pGame.tap(piecePath(*puzzle(pGame).getViewPieceUse()[0]));
}

bool lockShown(GameWorld& pGame, const std::string& pName) {
  return pGame.object("/Canvas/" + pName)->getComponent<engine::ui::Image>()->enabled();
}

TEST(PlayThrough, FirstStartPlaysTheElephantOpensTheMapAndRefusesLockedContinents) {
  GameWorld game;
  game.load("SceneMenu");
  EXPECT_TRUE(game.world().store().hasKey(Data::SingletonData::kFirstInitialKey));
  EXPECT_TRUE(game_test::fs::exists(game.installed()));
  EXPECT_EQ(game.toastText(), "");
  game.tap("/Canvas/ButtonPlay");
  EXPECT_EQ(game.plays("sound/Elephant.ogg"), 1);
  ASSERT_TRUE(game.onScene(SceneMapScript::kObjectName));
  for (int i = 2; i <= 5; ++i) {
    game.tap("/Canvas/Button (" + std::to_string(i) + ")");
    EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
    EXPECT_EQ(game.toastText(), SceneMapScript::kButtons[i].mLockHint);
  }

  // Sound off, kept by the next start: the music stays quiet and Play makes no sound.
  game.tap("/Canvas/ButtonReturn");
  game.tap("/Canvas/ButtonSound");
  game.restart();
  game.load("SceneMenu");
  EXPECT_FALSE(game.isMusicPlaying());
  game.audio().clear();
  game.tap("/Canvas/ButtonPlay");
  EXPECT_EQ(game.plays("sound/Elephant.ogg"), 0);
}

// The banner is asked for with the app, 2 s after the menu first shows: a puzzle opened
// before then has none (it is made and hidden afterwards), one opened later shows it, and
// leaving the puzzle hides it again.
TEST(PlayThrough, TheBannerIsRequestedWithTheAppAndShownInTheFirstLatePuzzle) {
  const auto banner = [](GameWorld& pGame) { return pGame.world().ads().banner(); };
  const auto openFirstPuzzle = [](GameWorld& pGame) {
    pGame.tap("/Canvas/ButtonPlay");
    pGame.tap("/Canvas/Button (0)");
    pGame.tap("/Canvas/ViewNewest");  // the marker lies over level 1
  };
  {
    GameWorld game;
    game.load("SceneMenu");
    openFirstPuzzle(game);
    ASSERT_TRUE(game.onScene("SceneGameObject"));
    EXPECT_EQ(banner(game), nullptr) << "opened within 2 s of the start";
    game.wait(2.0f);
    ASSERT_NE(banner(game), nullptr);
    EXPECT_FALSE(banner(game)->isShown());
  }
  GameWorld game;
  game.load("SceneMenu");
  game.wait(2.1f);
  ASSERT_NE(banner(game), nullptr) << "requested before any puzzle opened";
  EXPECT_FALSE(banner(game)->isShown());
  openFirstPuzzle(game);
  ASSERT_TRUE(game.onScene("SceneGameObject"));
  EXPECT_TRUE(banner(game)->isShown());
  EXPECT_EQ(game.world().ads().bannersCreated(), 1);
  game.tap("/Canvas/ButtonReturn");
  EXPECT_FALSE(banner(game)->isShown());
}

TEST(PlayThrough, FromAFreshFolderToTheEnding) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonPlay");
  // In chain order: Cute opens America, which opens Australia; Africa opens Asia, then Europe.
  struct Step {
    const char* mButton;
    EnumCategory mCategory;
    const char* mUnlocks;  // the lock picture that goes, "" at a chain's end
  };
  const Step steps[] = {{"Button (0)", EnumCategory::Cute, "Image (2)"},
                        {"Button (1)", EnumCategory::Africa, "Image (3)"},
                        {"Button (2)", EnumCategory::America, "Image (4)"},
                        {"Button (3)", EnumCategory::Asia, "Image (5)"},
                        {"Button (4)", EnumCategory::Australia, ""},
                        {"Button (5)", EnumCategory::Europe, ""}};
  std::set<size_t> gridsDragged;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.mButton);
    game.tap("/Canvas/" + std::string(step.mButton));
    ASSERT_TRUE(game.onScene("SceneMapDetailObject"));
    const int32_t category = static_cast<int32_t>(step.mCategory);
    for (int32_t level = 1; level <= 10; ++level) {
      ASSERT_EQ(progress().getMaxLevelNo(category), level - 1);
      game.tap("/Canvas/ViewNewest");  // the marker lies over the next level's thumbnail
      ASSERT_TRUE(game.onScene("SceneGameObject")) << level;
      const size_t pieces = puzzle(game).getViewPieceUse().size();
      // Each grid the first time it comes up is solved by hand, the rest by the button.
      if (gridsDragged.insert(pieces).second) {
        EXPECT_GT(solveByDragging(game), 0);
      } else {
        solveByTheDevelopmentButton(game);
      }
      EXPECT_TRUE(puzzle(game).checkIsAllCorrect());
      EXPECT_EQ(progress().getMaxLevelNo(category), level);
      game.tap("/Canvas/ButtonReturn");
      ASSERT_TRUE(game.onScene("SceneMapDetailObject"));
    }
    EXPECT_FALSE(game.object("/Canvas/ViewNewest")->getComponent<ViewNewestScript>()->isShown());
    game.tap("/Canvas/ButtonReturn");
    ASSERT_TRUE(game.onScene(SceneMapScript::kObjectName));
    if (*step.mUnlocks != '\0') {
      EXPECT_FALSE(lockShown(game, step.mUnlocks));
    }
  }
  EXPECT_EQ(gridsDragged, (std::set<size_t>{9, 12, 16, 20}));

  // The menu now offers the ending; it types its message and returns.
  game.tap("/Canvas/ButtonReturn");
  ASSERT_NE(game.object("/Canvas/ButtonEnding"), nullptr);
  game.tap("/Canvas/ButtonEnding");
  ASSERT_TRUE(game.onScene("SceneEndingObject"));
  game.wait(35.5f);
  EXPECT_TRUE(game.text("/Canvas/TextEnd").ends_with("never end..."));
  game.tap("/Canvas/ButtonReturn");
  ASSERT_TRUE(game.onScene("SceneMenuObject"));

  // Closing keeps everything: the next start still shows the ending.
  game.tap("/Canvas/ButtonCloseApp");
  game.tap("/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes");
  EXPECT_TRUE(game.world().quitRequested());
  game.restart();
  game.load("SceneMenu");
  EXPECT_NE(game.object("/Canvas/ButtonEnding"), nullptr);
  EXPECT_TRUE(progress().checkIsAllClear());
}

TEST(PlayThrough, StartsOverADamagedOrMissingCatalogueWithoutACrash) {
  struct Case {
    Catalogue mPackaged;
    std::optional<std::string> mInstalled;
    const char* mMenuToast;
  };
  const Case cases[] = {
      {Catalogue::None, std::nullopt, "Error: DB is not Exist!!!"},
      {Catalogue::None, std::string(), "Error: DB is empty!!!"},
      {Catalogue::Game, std::string("not a database at all, but long enough to be kept"), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mMenuToast);
    GameWorld game(c.mPackaged);
    if (c.mInstalled) game.writeInstalled(*c.mInstalled);
    game.load("SceneMenu");
    EXPECT_EQ(game.toastText(), c.mMenuToast);
    game.tap("/Canvas/ButtonPlay");
    game.tap("/Canvas/Button (0)");
    ASSERT_TRUE(game.onScene("SceneMapDetailObject"));
    EXPECT_EQ(game.toastText(), "Sorry, this set of puzzles cannot be opened.");
    game.tap("/Canvas/ButtonReturn");
    EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
  }
}

TEST(PlayThrough, ACorruptProgressStoreIsKeptAsideAndTheGameStarts) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonSound");  // something stored
  game.quit();
  game.restart();  // closes the first run's store
  game.writeAt("preferences.sqlite", "garbage where the progress was, not a database");
  game.restart();
  game.load("SceneMenu");
  bool keptAside = false;
  for (const auto& entry : game_test::fs::directory_iterator(game.dataFolder()))
    keptAside |= entry.path().filename().string().starts_with("preferences.sqlite.corrupt-");
  EXPECT_TRUE(keptAside);
  EXPECT_TRUE(game.world().store().hasKey(Data::SingletonData::kFirstInitialKey));
  EXPECT_TRUE(game.isMusicPlaying()) << "the defaults again: sound on";
  game.tap("/Canvas/ButtonPlay");
  game.tap("/Canvas/Button (1)");
  EXPECT_TRUE(game.onScene("SceneMapDetailObject"));
}

}  // namespace
}  // namespace Assets::Scripts::AView
