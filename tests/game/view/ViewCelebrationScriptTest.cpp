// The celebration over time on the real puzzle scene: at its start the name plate, the
// particles and the board's bounce; in its middle the particles spread out; after it
// everything hidden and the board at rest. Playing again starts over; listeners hear the name.
#include "game/view/ViewCelebrationScript.h"

#include <gtest/gtest.h>

#include "game/support/PuzzleSceneFixture.h"

namespace game_test {
namespace {

TEST(ViewCelebration, BurstsNamesAndEndsWithTheBoardAtRest) {
  PuzzleScene game;
  game.play(EnumCategory::Cute, 0);
  auto& celebration = *game.world()
                           .find("/Canvas/" + std::string(ViewCelebrationScript::kPanelName))
                           ->getComponent<ViewCelebrationScript>();
  std::string heard;
  celebration.onStarted().add([&heard](const std::string& pName) { heard = pName; });
  celebration.play("Puppy");
  EXPECT_EQ(heard, "Puppy");
  EXPECT_EQ(game.plays("sound/Cheer.ogg"), 1);
  const std::string particles = "/Canvas/PanelCelebration/GroupParticles";
  engine::GameObject* group = game.world().find(particles);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->childCount(), static_cast<size_t>(ViewCelebrationScript::kParticleCount));
  EXPECT_EQ(game.text("/Canvas/PanelCelebration/ImageNamePlate/TextAnimalName"), "Puppy");

  game.seconds(0.2f);
  engine::GameObject& board = *game.world().find("/Canvas/GroupImage");
  EXPECT_GT(board.transform().localScale().x, 1.0f) << "the picture bounces";
  game.seconds(0.8f);
  float spread = 0.0f;
  for (size_t i = 0; i < group->childCount(); ++i)
    spread = std::max(spread, std::abs(group->child(i)->transform().localPosition().x));
  EXPECT_GT(spread, 150.0f) << "thrown out to the sides";
  EXPECT_TRUE(celebration.isPlaying());

  game.seconds(ViewCelebrationScript::kSeconds);
  EXPECT_FALSE(celebration.isPlaying());
  EXPECT_EQ(game.world().find(particles), nullptr);
  EXPECT_EQ(board.transform().localScale().x, 1.0f);

  celebration.play("Kitten");
  EXPECT_TRUE(celebration.isPlaying());
  EXPECT_EQ(game.text("/Canvas/PanelCelebration/ImageNamePlate/TextAnimalName"), "Kitten");
  EXPECT_EQ(game.plays("sound/Cheer.ogg"), 2);
}

}  // namespace
}  // namespace game_test
