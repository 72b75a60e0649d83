// The toast a grown-up reads after a drop: each line only when it has something to say, and
// no more than four names of files left out.
#include "game/pack/S_PhotoDropScript.h"

#include <gtest/gtest.h>

#include "game/support/GameWorld.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::AView {
namespace {

TEST(S_PhotoDropScript, TheToastSaysWhatWasAddedAndNamesAtMostFourFilesLeftOut) {
  game_test::GameWorld game;
  game.world()
      .createObject("LanguageTranslator")
      .addComponent<UUtility::S_LanguageScript>()
      .loadFromResources(CUtility::CEnumLanguage::English);
  const std::string refused = "These files could not be made into puzzles: ";
  struct Case {
    int added;
    std::vector<std::string> refused;
    std::string toast;
  } cases[] = {
      {0, {}, ""},
      {3, {}, "Added to My photos: 3"},
      {0, {"notes.txt"}, refused + "notes.txt"},
      {1, {"a.txt", "b"}, "Added to My photos: 1\n" + refused + "a.txt, b"},
      {0, {"1", "2", "3", "4", "5", "6"}, refused + "1, 2, 3, 4, …"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S_PhotoDropScript::toastText(c.added, c.refused), c.toast) << c.added;
}

}  // namespace
}  // namespace Assets::Scripts::AView
