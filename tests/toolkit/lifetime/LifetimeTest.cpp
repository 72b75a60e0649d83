// Lifetime behaviours on the fixed frame: delayed destruction, fade-and-destroy of a child
// sprite, and the scene-wide utility's delayed actions and template copies.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/lifetime/DestroyScript.h"
#include "toolkit/lifetime/FadeDestroyScript.h"
#include "toolkit/lifetime/SingletonBehaviourScript.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::GameObject;

namespace {

// An eighth of a second is exact in binary, so counted frames add up to the delays below without
// rounding: 2 steps are 0.25 s, 4 are 0.5 s, 8 are 1 s.
constexpr float kStep = 0.125f;

// Even a zero delay leaves the object in place until the next frame, so a caller can go on using
// it after the call. The one-second delay is bracketed: still there after 7 steps (0.875 s), gone
// after 9 (1.125 s).
TEST(Lifetime, DelayedDestroyNeverWithinTheCall) {
  toolkit::test::UiWorld ui;
  auto& now = ui.add("Now", nullptr).addComponent<DestroyScript>();
  auto& later = ui.add("Later", nullptr).addComponent<DestroyScript>();
  auto& dropped = ui.add("Dropped", nullptr).addComponent<DestroyScript>();
  ui.frames(1, kStep);
  now.coroutineDelayDestroy(0.0f);
  later.coroutineDelayDestroy(1.0f);
  dropped.coroutineDelayDestroy(0.5f);
  EXPECT_NE(ui.world.find("Now"), nullptr);
  ui.frames(1, kStep);
  EXPECT_EQ(ui.world.find("Now"), nullptr);
  // One step into a 0.5 s delay. The remaining eight steps run well past the due time, so the
  // object's survival shows that deactivation ended the wait.
  dropped.gameObject().setActive(false);
  ui.frames(6, kStep);  // 0.875 s after the call
  EXPECT_NE(ui.world.find("Later"), nullptr);
  ui.frames(2, kStep);
  EXPECT_EQ(ui.world.find("Later"), nullptr);
  EXPECT_NE(ui.world.findIncludingInactive("Dropped"), nullptr)
      << "deactivated first: never destroyed";
}

class FadeTest : public ::testing::Test {
 protected:
  // The sprite sits on a child while the fade script is on the parent, the layout the script has
  // to search. Both pointers reach into Coin's objects, so the tests read the sprite only while
  // Coin exists and ask alive() after that.
  FadeTest() {
    GameObject& object = ui.add("Coin", nullptr);
    sprite = &ui.add("Sprite", &object).addComponent<engine::SpriteRenderer>();
    fade = &object.addComponent<FadeDestroyScript>();
    ui.frames(1, kStep);
  }
  bool alive() { return ui.world.find("Coin") != nullptr; }

  toolkit::test::UiWorld ui;
  engine::SpriteRenderer* sprite;
  FadeDestroyScript* fade;
};

// With a fade time of zero there is nothing to divide the elapsed time by, yet the alpha must
// still reach 0. The transparent state lasts one frame: alpha 0 at step 8, destruction at step 9.
TEST_F(FadeTest, ZeroFadeTurnsTransparentInOneStepThenDestroys) {
  fade->startCoroutineDelayFadeDestroy(1.0f, 0.0f);
  ui.frames(7, kStep);
  EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
  ui.frames(1, kStep);  // 1 s
  EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
  EXPECT_TRUE(alive());
  ui.frames(1, kStep);
  EXPECT_FALSE(alive());
}

// Starting at alpha 0.5, a 0.5 s fade takes 0.125 off per step: 0.25 after two steps, 0 after
// four, destroyed on the fifth. A fade that began at full alpha would show 0.5 halfway.
TEST_F(FadeTest, FadesLinearlyFromTheCurrentAlpha) {
  sprite->setColor({0.2f, 0.4f, 0.6f, 0.5f});
  fade->startCoroutineDelayFadeDestroy(0.0f, 0.5f);
  ui.frames(2, kStep);  // half the fade
  EXPECT_NEAR(sprite->color().a, 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(sprite->color().g, 0.4f) << "only alpha changes";
  ui.frames(2, kStep);
  EXPECT_NEAR(sprite->color().a, 0.0f, 1e-5);
  ui.frames(1, kStep);
  EXPECT_FALSE(alive());
}

// The short fade needs two steps and one more to destroy; the long one would need 32. Neither
// cancels the other, and the object goes with the quicker one.
TEST_F(FadeTest, TwoFadesOnOneObjectEndWithTheFirstToFinish) {
  fade->startCoroutineDelayFadeDestroy(0.0f, 4.0f);
  fade->startCoroutineDelayFadeDestroy(0.0f, 0.25f);
  ui.frames(4, kStep);
  EXPECT_FALSE(alive());
}

// Three steps are 0.375 s, past the 0.25 s delay but far short of the 1 s fade: without a sprite
// the fade time is not waited out.
TEST(Lifetime, FadeWithoutChildSpriteStillDestroys) {
  toolkit::test::UiWorld ui;
  auto& fade = ui.add("Bare", nullptr).addComponent<FadeDestroyScript>();
  fade.startCoroutineDelayFadeDestroy(0.25f, 1.0f);
  ui.frames(3, kStep);
  EXPECT_EQ(ui.world.find("Bare"), nullptr);
}

TEST(Lifetime, SingletonRunsDelayedWorkAndCopiesTemplates) {
  toolkit::test::UiWorld ui;
  auto& first = ui.add("Utility", nullptr).addComponent<SingletonBehaviourScript>();
  EXPECT_EQ(SingletonBehaviourScript::instance.get(), &first);
  auto& second = ui.add("Utility2", nullptr).addComponent<SingletonBehaviourScript>();
  EXPECT_EQ(SingletonBehaviourScript::instance.get(), &second) << "the latest one";

  GameObject& doomed = ui.add("Doomed", nullptr);
  int runs = 0;
  second.startCoroutineDelayRun(0.25f, [&] { ++runs; });
  second.startCoroutineDelayDestroy(0.5f, &doomed);
  ui.frames(2, kStep);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(ui.world.find("Doomed"), nullptr);
  ui.frames(2, kStep);
  EXPECT_EQ(ui.world.find("Doomed"), nullptr);

  // The template sets a position and rotation of its own so that the checks below can tell that
  // the copy is put back to the origin, unrotated, while its children are kept. The copy's name is
  // the last part of the path.
  ui.world.resources().registerTemplate("PrefabObject/Star", [](GameObject& root) {
    root.transform().setLocalPosition({5, 5, 0});
    root.transform().setLocalRotation(30);
    root.world().createObject("Glow", &root);
  });
  GameObject* star = second.bornObjectByPrefabPath("PrefabObject/Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name(), "Star");
  EXPECT_EQ(star->transform().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(star->transform().localRotation(), 0.0f);
  EXPECT_NE(star->findChild("Glow"), nullptr);

  engine::LogCapture log;
  EXPECT_EQ(second.bornObjectByPrefabPath("PrefabObject/Nothing"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "PrefabObject/Nothing"));

  // The first utility still exists here, but the instance becomes null and does not fall back to
  // it.
  second.gameObject().destroy();
  ui.frames(1, kStep);
  EXPECT_EQ(SingletonBehaviourScript::instance.get(), nullptr) << "never a dangling instance";
}

}  // namespace
