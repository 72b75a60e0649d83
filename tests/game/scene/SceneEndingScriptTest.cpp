// The ending's typing and fade over 35 s, the skip by a touch (also twice), leaving while it
// types, and the how-to scene returning to the menu when the finger is lifted.
#include "game/scene/SceneEndingScript.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/support/GameWorld.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::AView {
namespace {

using game_test::GameWorld;

constexpr const char* kText = "/Canvas/TextEnd";

// The object and its Image are dereferenced unchecked, so the ending must be the active scene.
// Each call reads the current alpha, so two calls around a wait can be compared.
float buttonAlpha(GameWorld& pGame) {
  return pGame.object("/Canvas/ButtonReturn")->getComponent<engine::ui::Image>()->alpha();
}

// Gives the whole message as the script holds it, however much of it is typed so far; the tests
// measure the typed text against it.
std::string words(GameWorld& pGame) {
  return pGame.object("/SceneEndingObject")->getComponent<SceneEndingScript>()->getThankWords();
}

TEST(SceneEnding, TypesTheMessageWhileTheButtonFadesInOver35Seconds) {
  GameWorld game;
  game.load(SceneEndingScript::kSceneName);
  const std::string all = words(game);
  EXPECT_TRUE(all.starts_with("Thank you for playing this game.\n\nWe have only one earth."));
  EXPECT_TRUE(all.ends_with("the circle of life, never end..."));
  // Sizes here count bytes, so this allows at most two bytes of the message at the start.
  EXPECT_LT(game.text(kText).size(), 3u);
  EXPECT_LT(buttonAlpha(game), 0.01f);

  game.wait(17.5f);
  // Typing runs at an even pace: 17.5 s is half of 35 s, so 47 to 53 percent of the bytes must be
  // on screen.
  const double half =
      static_cast<double>(game.text(kText).size()) / static_cast<double>(all.size());
  EXPECT_NEAR(half, 0.5, 0.03);
  EXPECT_TRUE(all.starts_with(game.text(kText)));
  // Half way through the fade (the tweening library's own easing): neither gone nor full.
  EXPECT_GT(buttonAlpha(game), 0.3f);
  EXPECT_LT(buttonAlpha(game), 0.95f);

  // 17.5 s and 17.6 s make 35.1 s, just past the end, so both animations must have reached their
  // exact final values.
  game.wait(17.6f);
  EXPECT_EQ(game.text(kText), all);
  EXPECT_FLOAT_EQ(buttonAlpha(game), 1.0f);
}

TEST(SceneEnding, ATouchStopsTheTypingAndShowsAllAFifthOfASecondLater) {
  GameWorld game;
  game.load(SceneEndingScript::kSceneName);
  game.wait(5.0f);
  game.click(240.0f, 600.0f);
  const std::string stopped = game.text(kText);
  // 5 of 35 s is a seventh of the message. Staying under a quarter proves that the touch itself
  // did not already fill in the rest.
  EXPECT_LT(stopped.size(), words(game).size() / 4);
  const float alpha = buttonAlpha(game);
  game.frames(3);  // 0.1 s: held where it was
  EXPECT_EQ(game.text(kText), stopped);
  EXPECT_FLOAT_EQ(buttonAlpha(game), alpha);
  // Seven frames of 1/30 s since the touch are about 0.23 s, just past the fifth of a second.
  game.frames(4);
  EXPECT_EQ(game.text(kText), words(game));
  EXPECT_FLOAT_EQ(buttonAlpha(game), 1.0f);
  // With no tween left, nothing can later write over the finished text or alpha.
  EXPECT_EQ(game.world().tweens().activeCount(), 0u);

  // A touch on the finished ending must change nothing; eight frames, about 0.27 s, outlast the
  // delay that a second skip would have.
  game.click(240.0f, 600.0f);
  game.frames(8);
  EXPECT_EQ(game.text(kText), words(game));
  EXPECT_FLOAT_EQ(buttonAlpha(game), 1.0f);
}

TEST(SceneEnding, LeavingWhileTypingStopsBothAnimations) {
  GameWorld game;
  game.load(SceneEndingScript::kSceneName);
  game.wait(2.0f);
  // Without running tweens here, the zero after leaving would prove nothing.
  EXPECT_GT(game.world().tweens().activeCount(), 0u);
  game.tap("/Canvas/ButtonReturn");
  EXPECT_TRUE(game.onScene("SceneMenuObject"));
  EXPECT_EQ(game.world().tweens().activeCount(), 0u);
}

TEST(SceneEnding, TypesTheMessageInThePlayersLanguage) {
  GameWorld game;
  // The translator is set up before the ending loads, so the language is already chosen when the
  // scene takes its message.
  game.world()
      .createObject("LanguageTranslator")
      .addComponent<UUtility::S_LanguageScript>()
      .loadFromResources(CUtility::CEnumLanguage::Japanese);
  game.load(SceneEndingScript::kSceneName);
  game.wait(35.5f);
  const std::string shown = game.text(kText);
  EXPECT_TRUE(shown.starts_with("\xE3\x81\x93")) << shown;  // "こ", as in "このゲーム"
  EXPECT_EQ(shown.find("Thank you"), std::string::npos);
  EXPECT_NE(shown.find("\n\n"), std::string::npos) << "the paragraphs stay";
}

TEST(SceneHowTo, LiftingTheFingerOnTheStepsReturnsToTheMenu) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonHowTo");
  ASSERT_TRUE(game.onScene("SceneHowToObject"));
  // The finger lifts 200 units below where it went down, so the return must not depend on both
  // being at one spot.
  game.drag(240.0f, 300.0f, 250.0f, 500.0f);  // a finger moved over the picture, then lifted
  EXPECT_TRUE(game.onScene("SceneMenuObject"));
}

TEST(SceneHowTo, ItsReturnButtonIsOnScreenAndReturnsToTheMenu) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonHowTo");
  const auto centre = engine::designCentre(game.world(), "/Canvas/ButtonReturn");
  ASSERT_TRUE(centre);
  EXPECT_LT(centre->first, 100.0f);
  EXPECT_LT(centre->second, 100.0f);
  game.tap("/Canvas/ButtonReturn");
  EXPECT_TRUE(game.onScene("SceneMenuObject"));
}

}  // namespace
}  // namespace Assets::Scripts::AView
