// The category detail scene on the small fixture catalogue: thumbnails in level order at the
// catalogue's places, locks beyond the next level, the marker, the picture paths, presses on
// locked and open thumbnails, and a category the catalogue cannot give.
#include "game/scene/SceneMapDetailScript.h"

#include <gtest/gtest.h>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/support/GameWorld.h"
#include "game/view/ViewNewestScript.h"
#include "game/view/ViewThumbScript.h"
#include "sqlite/SqliteTestSupport.h"

namespace Assets::Scripts::AView {
namespace {

using Enum::EnumCategory;
using game_test::Catalogue;
using game_test::GameWorld;
using sqlite_test::execSql;

// The selection is one shared object: the tests put the category in, and the scene leaves the
// category record, the puzzle list and the chosen puzzle there for them to read.
Data::SceneParameter& chosen() { return Data::SceneParameter::getInstance(); }

// The menu installs the catalogue and loads the progress; then the detail of pCategory
// with its highest cleared level at pMaxLevel.
void enterDetail(GameWorld& pGame, EnumCategory pCategory, int32_t pMaxLevel = 0) {
  // The menu has to come first because it prepares the preferences used on the next line. The
  // cleared level is set after that, so loading the progress cannot replace it, and the category
  // is set before the detail scene loads and reads it.
  pGame.load("SceneMenu");
  Data::SingletonData::getInstance().PPreferencesUser->setMaxLevelNo(
      static_cast<int32_t>(pCategory), pMaxLevel);
  chosen().PEnumCategory_Selected = pCategory;
  pGame.load(SceneMapDetailScript::kSceneName);
}

// Lists the thumbnails in child order, which the tests expect to be level order. A missing group
// gives an empty list, and a child without the script would give a null entry. The pointers belong
// to the scene, so they are of use only until another scene loads.
std::vector<ViewThumbScript*> thumbs(GameWorld& pGame) {
  std::vector<ViewThumbScript*> found;
  engine::GameObject* group = pGame.object("/Canvas/GroupImageThumb");
  for (std::size_t i = 0; group && i < group->childCount(); ++i)
    found.push_back(group->child(i)->getComponent<ViewThumbScript>());
  return found;
}

// The local position, in the same centred coordinates that thumbPosition returns, so the two can
// be compared directly.
engine::Vec3 at(const engine::Component* pComponent) {
  return pComponent->transform().localPosition();
}

// The catalogue gives a top-left corner on a 480 x 800 canvas with y going down; the result is the
// thumbnail's centre, measured from the canvas centre with y going up. For corner (20, 100) and
// size 100 x 80: x = 20 + 50 - 240 = -170 and y = 400 - 100 - 40 = 260.
TEST(SceneMapDetail, PlacementTurnsTheCatalogueCornerIntoACentredPosition) {
  struct Case {
    int32_t mPx, mPy;
    float mW, mH;
    engine::Vec3 mExpected;
  };
  const Case cases[] = {{20, 100, 100.0f, 80.0f, {-170.0f, 260.0f, 0.0f}},
                        {0, 0, 96.0f, 128.0f, {-192.0f, 336.0f, 0.0f}},
                        {384, 672, 96.0f, 128.0f, {192.0f, -336.0f, 0.0f}}};
  for (const Case& c : cases) {
    const engine::Vec3 got = SceneMapDetailScript::thumbPosition(c.mPx, c.mPy, c.mW, c.mH);
    EXPECT_FLOAT_EQ(got.x, c.mExpected.x) << c.mPx << "," << c.mPy;
    EXPECT_FLOAT_EQ(got.y, c.mExpected.y) << c.mPx << "," << c.mPy;
    EXPECT_FLOAT_EQ(got.z, 0.0f);
  }
}

TEST(SceneMapDetail, AThumbnailsResourceIsItsPathWithEveryJpgTakenOut) {
  // The text is removed wherever it stands, not just at the end, so "Li.jpgon.jpg" becomes "Lion".
  // The folder is put in front as given and has to bring its own slash.
  const std::pair<const char*, const char*> cases[] = {
      {"Lion_s.jpg", "gfx/Africa/Lion_s"},
      {"Lion.png", "gfx/Africa/Lion.png"},  // only ".jpg" goes
      {"Lion.jpg.jpg", "gfx/Africa/Lion"},
      {"Li.jpgon.jpg", "gfx/Africa/Lion"},
  };
  for (const auto& [thumbPath, expected] : cases)
    EXPECT_EQ(SceneMapDetailScript::thumbResource("gfx/Africa/", thumbPath), expected);
}

TEST(SceneMapDetail, NothingClearedOpensLevelOneUnderTheMarkerInLevelOrder) {
  GameWorld game(Catalogue::Fixture);
  enterDetail(game, EnumCategory::Cute);
  ASSERT_EQ(chosen().P_TblCategoryData_Selected->EngName, "Cute");
  const auto views = thumbs(game);
  ASSERT_EQ(views.size(), 3u);
  const char* names[] = {"Kitten", "Bunny", "Puppy"};  // stored out of order
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->P_TblPuzzleData->EngName, names[i]);
    // A level is open up to one past the highest cleared. With nothing cleared that is level 1
    // alone, at index 0.
    EXPECT_EQ(views[i]->getIsShowLockImage(), i > 0) << names[i];
    EXPECT_FALSE(views[i]->getIsShowClearedBadge()) << names[i];
    const auto& record = *views[i]->P_TblPuzzleData;
    const engine::Vec3 want =
        SceneMapDetailScript::thumbPosition(record.ThumbPx, record.ThumbPy, 96.0f, 128.0f);
    EXPECT_FLOAT_EQ(at(views[i]).x, want.x);
    EXPECT_FLOAT_EQ(at(views[i]).y, want.y);
  }
  // The marker sits on the next level to play, here the first thumbnail, and the list's cursor
  // starts on the same record.
  auto* marker = game.object("/Canvas/ViewNewest")->getComponent<ViewNewestScript>();
  EXPECT_TRUE(marker->isShown());
  EXPECT_FLOAT_EQ(at(marker).x, at(views[0]).x);
  EXPECT_FLOAT_EQ(at(marker).y, at(views[0]).y);
  EXPECT_EQ(chosen().P_TblPuzzleCol->mCurrentIndex, 0);
}

TEST(SceneMapDetail, EverythingClearedOpensAllAndHidesTheMarker) {
  GameWorld game(Catalogue::Fixture);
  // 3 is the last Africa level in the fixture, so there is no next level left for the marker to
  // point at.
  enterDetail(game, EnumCategory::Africa, 3);
  const auto views = thumbs(game);
  ASSERT_EQ(views.size(), 3u);
  for (const ViewThumbScript* view : views) {
    EXPECT_FALSE(view->getIsShowLockImage());
    EXPECT_TRUE(view->getIsShowClearedBadge());
  }
  EXPECT_FALSE(game.object("/Canvas/ViewNewest")->getComponent<ViewNewestScript>()->isShown());
}

TEST(SceneMapDetail, OnlyClearedLevelsWearTheBadge) {
  GameWorld game(Catalogue::Fixture);
  enterDetail(game, EnumCategory::Africa, 1);
  const auto views = thumbs(game);
  ASSERT_EQ(views.size(), 3u);
  // With level 1 cleared, the three thumbnails show the three states in turn: cleared with a
  // badge, open without one, and locked.
  const bool badge[] = {true, false, false}, lock[] = {false, false, true};
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->getIsShowClearedBadge(), badge[i]) << i;
    EXPECT_EQ(views[i]->getIsShowLockImage(), lock[i]) << i;
  }
}

TEST(SceneMapDetail, PicturesComeFromTheFolderWithJpgTakenOutAndMayBeMissing) {
  GameWorld game(Catalogue::Fixture);
  enterDetail(game, EnumCategory::Africa, 3);
  const auto views = thumbs(game);
  ASSERT_EQ(views.size(), 3u);
  // The Lion is level 2, so it is the second thumbnail. Its sprite carries the resource path, with
  // the folder in front and ".jpg" gone.
  const auto* lion = views[1]->gameObject().getComponent<engine::ui::Image>();
  ASSERT_NE(lion->sprite(), nullptr);
  EXPECT_EQ(lion->sprite()->name, "gfx/Africa/Lion_s");
  // There is no antelope among the game's pictures: that thumbnail has none and still opens.
  EXPECT_EQ(views[0]->gameObject().getComponent<engine::ui::Image>()->sprite(), nullptr);
  // The click lands on the thumbnail's centre: half of 96 x 128 is added to its corner (24, 100),
  // giving (72, 164).
  game.click(24.0f + 48.0f, 100.0f + 64.0f);
  EXPECT_EQ(game.world().activeSceneName(), "SceneGame");
  EXPECT_EQ(chosen().P_TblPuzzleData_Selected->EngName, "Antelope");
}

TEST(SceneMapDetail, LockedThumbnailIsRefusedAndAnOpenOneOpensThePuzzleThere) {
  GameWorld game(Catalogue::Fixture);
  enterDetail(game, EnumCategory::Africa, 1);
  // Level 3 (Zebra, corner 340, 100) is locked.
  game.click(340.0f + 48.0f, 100.0f + 64.0f);
  // The refusal is a toast and nothing more: the detail scene stays active, so the next click can
  // go to another thumbnail in it.
  EXPECT_EQ(game.toastText(), SceneMapDetailScript::kLockedThumb);
  EXPECT_EQ(game.world().activeSceneName(), SceneMapDetailScript::kSceneName);
  // Level 2 (Lion, corner 180, 100) is the next to play.
  game.click(180.0f + 48.0f, 100.0f + 64.0f);
  EXPECT_EQ(game.world().activeSceneName(), "SceneGame");
  EXPECT_EQ(chosen().P_TblPuzzleData_Selected->EngName, "Lion");
  // The cursor counts from 0, so level 2 is index 1. The puzzle scene works from the list and its
  // cursor, so these must agree with the selected record.
  EXPECT_EQ(chosen().P_TblPuzzleCol->mCurrentIndex, 1);
  EXPECT_EQ(chosen().P_TblPuzzleCol->getCurrent()->EngName, "Lion");
}

TEST(SceneMapDetail, ACategoryTheCatalogueCannotGiveIsToldAndReturnStillWorks) {
  GameWorld game(Catalogue::Fixture);
  game.load("SceneMenu");
  // The row is deleted after the menu has installed the catalogue. The count of changed rows, 1,
  // proves that the category was there and is now gone.
  ASSERT_EQ(execSql(game.installed(), "DELETE FROM tblCategory WHERE _id=6; SELECT changes()"),
            "1\n");
  // This loads the menu a second time, which must not put the deleted row back.
  enterDetail(game, EnumCategory::Europe);
  EXPECT_EQ(game.toastText(), SceneMapDetailScript::kCannotOpen);
  EXPECT_TRUE(thumbs(game).empty());
  // The selected record is empty, so no category chosen earlier can pass for this one.
  EXPECT_EQ(chosen().P_TblCategoryData_Selected, nullptr);
  EXPECT_FALSE(game.object("/Canvas/ViewNewest")->getComponent<ViewNewestScript>()->isShown());
  // The background still has a picture, so the player sees the toast over a map and not over an
  // empty screen.
  EXPECT_NE(game.object("/Canvas/ImageBigMap")->getComponent<engine::ui::Image>()->sprite(),
            nullptr);
  game.tap("/Canvas/ButtonReturn");
  EXPECT_EQ(game.world().activeSceneName(), "SceneMap");
}

// Once an empty screen with no word of why. (A row whose values break the catalogue's
// column rules cannot be written any more, so the rows are taken out altogether.)
TEST(SceneMapDetail, ACategoryWithNoReadableRowSaysSo) {
  GameWorld game(Catalogue::Fixture);
  game.load("SceneMenu");
  // Here the category's own row stays and only its puzzles go. The assertion demands that at least
  // one was deleted, or the test would run on an untouched category.
  ASSERT_NE(execSql(game.installed(), "DELETE FROM tblPuzzle WHERE CategoryID=1; SELECT changes()"),
            "0\n");
  enterDetail(game, EnumCategory::Africa);
  EXPECT_EQ(game.toastText(), SceneMapDetailScript::kCannotOpen);
  EXPECT_TRUE(thumbs(game).empty());
  game.tap("/Canvas/ButtonReturn");
  EXPECT_EQ(game.world().activeSceneName(), "SceneMap");
}

TEST(SceneMapDetail, ACorruptCatalogueIsToldWithoutACrash) {
  GameWorld game(Catalogue::Fixture);
  // The text starts like an SQLite header, but a real one has a zero byte right after the 3, so
  // SQLite rejects the file when it first reads it. It is written before the menu loads, so the
  // menu has to get past it too.
  game.writeInstalled("SQLite format 3 but not really, only some text to trip over");
  enterDetail(game, EnumCategory::Cute);
  EXPECT_EQ(game.toastText(), SceneMapDetailScript::kCannotOpen);
  EXPECT_TRUE(thumbs(game).empty());
  game.tap("/Canvas/ButtonReturn");
  EXPECT_EQ(game.world().activeSceneName(), "SceneMap");
}

}  // namespace
}  // namespace Assets::Scripts::AView
