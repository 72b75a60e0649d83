// Decoded pictures across a scene change: the puzzle's photo goes with the puzzle scene,
// the art scenes share (buttons, plates, backgrounds) stays decoded for the next one; the
// menu's pictures decoded ahead of a start are all the menu's build loads.
#include <gtest/gtest.h>

#include "engine/resources/PicturesAhead.h"
#include "game/scene/SceneMenuBuilder.h"
#include "game/support/GameWorld.h"

namespace {

using game_test::GameWorld;

// A picture the frame on screen draws from the folder `pFolder`.
std::weak_ptr<const engine::Texture> drawnFrom(engine::World& pWorld, const std::string& pFolder) {
  for (const engine::DrawItem& item : pWorld.drawList().items) {
    if (const auto* sprite = std::get_if<engine::DrawSprite>(&item);
        sprite && sprite->image && sprite->image->path.find(pFolder) != std::string::npos)
      return sprite->image;
  }
  return {};
}

TEST(ScenePicturesTest, ThePuzzlePhotoGoesWithItsSceneAndTheSharedArtStays) {
  GameWorld game;
  game.load("SceneMenu");
  game.load("SceneGame");
  const auto photo = drawnFrom(game.world(), "gfx/Cute/");
  const auto art = drawnFrom(game.world(), "gfx/ui/");
  ASSERT_FALSE(photo.expired()) << "the puzzle draws its photo";
  ASSERT_FALSE(art.expired()) << "the puzzle draws shared art";
  game.tap("/Canvas/ButtonReturn");
  game.frames(2);
  ASSERT_EQ(game.world().activeSceneName(), "SceneMapDetail");
  EXPECT_TRUE(photo.expired()) << "the photo is freed with the puzzle scene";
  EXPECT_FALSE(art.expired()) << "the shared art is not decoded again in the next scene";
}

TEST(ScenePicturesTest, TheMenuDecodedAheadIsEveryPictureItsBuildLoadsAndNoMore) {
  GameWorld plain;
  plain.load("SceneMenu");
  const std::size_t loadedBytes = plain.world().resources().keptBytes();
  const std::size_t loadedCount = plain.world().resources().liveTextureCount();

  GameWorld ahead;
  engine::Resources& resources = ahead.world().resources();
  engine::PicturesAhead(resources.roots(), Assets::Scripts::AView::sceneMenuPictures())
      .handOver(resources);
  EXPECT_EQ(resources.keptBytes(), loadedBytes) << "the list and the build load the same";
  EXPECT_EQ(resources.liveTextureCount(), loadedCount);
  const std::uint64_t firstIdAfter = engine::Resources::nextImageId();
  ahead.load("SceneMenu");
  EXPECT_EQ(resources.liveTextureCount(), loadedCount);
  for (const engine::DrawItem& item : ahead.world().drawList().items) {
    if (const auto* sprite = std::get_if<engine::DrawSprite>(&item); sprite && sprite->image) {
      EXPECT_LT(sprite->image->id, firstIdAfter) << sprite->image->path << " decoded again";
    }
  }
}

}  // namespace
