// The menu: a first start (defaults, installation, version, no toast), the catalogue
// toasts, Play and the sound switch with what they play, the option surviving a restart,
// the database diagnostic on a healthy, a missing and a corrupt catalogue, the Ending button
// and quitting.
#include "game/scene/SceneMenuScript.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/data/SingletonData.h"
#include "game/support/GameWorld.h"
#include "toolkit/anim/UImageToggleScript.h"

namespace Assets::Scripts::AView {
namespace {

using game_test::Catalogue;
using game_test::GameWorld;

constexpr const char* kToast = "/Canvas/PanelToast/GroupBack/TextToast";
// Paths are relative to the assets folder: GameWorld::plays puts the folder in front and asks the
// silent device for the full path.
constexpr const char* kElephant = "sound/Elephant.ogg";
constexpr const char* kClick = "sound/Click.ogg";

// Checks that the picture matches the switch's state before returning that state, so each caller's
// check of on or off covers both. The check is an EXPECT because ASSERT cannot be used in a
// function that returns a value.
bool soundButtonShowsOn(GameWorld& pGame) {
  auto* toggle = pGame.object("/Canvas/ButtonSound")->getComponent<UUtility::UImageToggleScript>();
  const auto* image = pGame.object("/Canvas/ButtonSound")->getComponent<engine::ui::Image>();
  EXPECT_EQ(image->sprite(), toggle->PIsOffOrOn ? toggle->PSpriteOn : toggle->PSpriteOff);
  return toggle->PIsOffOrOn;
}

TEST(SceneMenu, FirstStartWritesDefaultsInstallsTheCatalogueAndShowsTheVersion) {
  GameWorld game;
  // Opening the world must not install anything yet, otherwise the size check below would not show
  // that loading the menu made the copy.
  ASSERT_FALSE(game_test::fs::exists(game.installed()));
  game.load("SceneMenu");

  EXPECT_TRUE(game.world().store().hasKey(Data::SingletonData::kFirstInitialKey));
  // Compares sizes, not bytes. file_size throws if the copy is missing, which also fails the test.
  EXPECT_EQ(game_test::fs::file_size(game.installed()),
            game_test::fs::file_size(game_test::gameCatalogue()));
  EXPECT_EQ(game.text("/Canvas/TextVersion"), "v1.5.0");
  EXPECT_EQ(game.toastText(), "");
  EXPECT_EQ(game.object("/Canvas/ButtonEnding"), nullptr) << "hidden until all is clear";
  EXPECT_EQ(game.world().screen().vSyncCount(), 0);
  EXPECT_EQ(game.world().screen().targetFrameRate(), 30);
  EXPECT_EQ(game.world().screen().sleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_TRUE(soundButtonShowsOn(game));
  EXPECT_TRUE(game.isMusicPlaying());
}

TEST(SceneMenu, SaysWhenTheCatalogueIsMissingOrEmptyAndStaysUsable) {
  // mPackaged is what the game ships with, mIsEmptyCopyThere puts a file of zero bytes in the data
  // folder beforehand, and mToast is the text expected after loading.
  struct Case {
    Catalogue mPackaged;
    bool mIsEmptyCopyThere;
    const char* mToast;
  };
  const Case cases[] = {{Catalogue::None, false, SceneMenuScript::kDbNotExist},
                        {Catalogue::None, true, SceneMenuScript::kDbEmpty},
                        {Catalogue::Game, true, ""}};  // an empty copy is replaced
  for (const Case& c : cases) {
    GameWorld game(c.mPackaged);
    // Has to come before the load, because the toast is read right after the menu's first two
    // frames.
    if (c.mIsEmptyCopyThere) game.writeInstalled("");
    game.load("SceneMenu");
    EXPECT_EQ(game.toastText(), c.mToast);
    // Tapped in every case, so a toast about the catalogue is shown not to block the way to the
    // map.
    game.tap("/Canvas/ButtonPlay");
    EXPECT_TRUE(game.onScene("SceneMapObject")) << c.mToast;
  }
}

TEST(SceneMenu, PlayTrumpetsAndOpensTheMapUnlessSoundIsOff) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonPlay");
  EXPECT_EQ(game.plays(kElephant), 1);
  EXPECT_TRUE(game.onScene("SceneMapObject"));

  // Back to the menu first: the sound switch is tapped by its path there.
  game.tap("/Canvas/ButtonReturn");
  game.tap("/Canvas/ButtonSound");
  // The first Play already counted one trumpet; without clearing, the zero below could not speak
  // for the second Play alone.
  game.audio().clear();
  game.tap("/Canvas/ButtonPlay");
  EXPECT_EQ(game.plays(kElephant), 0);
  EXPECT_TRUE(game.onScene("SceneMapObject"));
}

TEST(SceneMenu, SoundSwitchStopsAndRestartsTheMusicAndSurvivesARestart) {
  GameWorld game;
  game.load("SceneMenu");
  game.audio().clear();
  game.tap("/Canvas/ButtonSound");
  EXPECT_TRUE(game.audio().playing().empty());
  EXPECT_EQ(game.plays(kClick), 0) << "turning sound off is silent";
  EXPECT_FALSE(soundButtonShowsOn(game));

  // The world is rebuilt on the same data folder, but the audio device and its counts carry over.
  game.restart();
  game.load("SceneMenu");
  EXPECT_FALSE(soundButtonShowsOn(game));
  EXPECT_TRUE(game.audio().playing().empty()) << "the music is stopped at start";

  game.tap("/Canvas/ButtonSound");
  // This is the total since the clear above: 0 for switching off, then 1 for switching on.
  EXPECT_EQ(game.plays(kClick), 1);
  EXPECT_TRUE(game.isMusicPlaying());
  EXPECT_TRUE(soundButtonShowsOn(game));
  // Off was stored earlier, so finding the switch on after this start shows that the change back
  // was saved too.
  game.restart();
  game.load("SceneMenu");
  EXPECT_TRUE(soundButtonShowsOn(game));
}

TEST(SceneMenu, DiagnosticCountsThePuzzlesOnAConnectionOfItsOwn) {
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonOptions");
  EXPECT_EQ(game.text("/Canvas/ButtonOptions/Text"), "count = 60");
  EXPECT_EQ(game.toastText(), "");
  // The connection is closed after the count: the file can be replaced and counted anew.
  game_test::fs::remove(game.installed());
  // copy_file throws when the target exists, hence the removal just before.
  game_test::fs::copy_file(game_test::fixtureCatalogue(), game.installed());
  game.tap("/Canvas/ButtonOptions");
  // Not 60 rules out the old file's count, and not 0 rules out a failed count, which leaves "count
  // = 0" on the button.
  EXPECT_NE(game.text("/Canvas/ButtonOptions/Text"), "count = 60");
  EXPECT_NE(game.text("/Canvas/ButtonOptions/Text"), "count = 0");
}

TEST(SceneMenu, DiagnosticReportsAMissingOrCorruptCatalogue) {
  {
    GameWorld game(Catalogue::None);
    game.load("SceneMenu");
    // Created after the load, so the message has to come from the tap.
    engine::LogCapture log;
    game.tap("/Canvas/ButtonOptions");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "DB Is not Exist!!!"));
    // Loading without a catalogue has already toasted kDbNotExist, so a different text shows that
    // the tap replaced it.
    EXPECT_NE(game.toastText(), SceneMenuScript::kDbNotExist) << "the SQLite error is toasted";
    EXPECT_FALSE(game.toastText().empty());
    EXPECT_EQ(game.text("/Canvas/ButtonOptions/Text"), "count = 0");
    EXPECT_TRUE(game_test::fs::exists(game.dataFolder() / "Log"));
  }
  {
    GameWorld game;
    // Long enough to count as a non-empty copy, so the trouble shows when SQLite reads it, not
    // when the menu starts.
    game.writeInstalled("this is not a database, just words");
    game.load("SceneMenu");
    EXPECT_EQ(game.toastText(), "") << "a copy of one byte or more is kept";
    game.tap("/Canvas/ButtonOptions");
    EXPECT_FALSE(game.toastText().empty());
    EXPECT_EQ(game.text("/Canvas/ButtonOptions/Text"), "count = 0");
  }
}

TEST(SceneMenu, EndingButtonShowsOnceAllIsClearAndOpensTheEnding) {
  GameWorld game;
  game.load("SceneMenu");
  Pref::PreferencesUser& user = *Data::SingletonData::getInstance().PPreferencesUser;
  // With every category unlocked, the levels below decide whether the button shows.
  for (Enum::EnumCategory category : Enum::kAllCategories) user.setCategoryIsLock(category, false);
  user.setMaxLevelNo(static_cast<int32_t>(Enum::EnumCategory::Australia), 7);
  user.setMaxLevelNo(static_cast<int32_t>(Enum::EnumCategory::Europe), 7);
  user.saveToPreferences();
  game.load("SceneMenu");
  EXPECT_EQ(game.object("/Canvas/ButtonEnding"), nullptr) << "Australia is one level short";

  // Europe stays at 7, so Australia's step from 7 to 8 alone brings the button.
  user.setMaxLevelNo(static_cast<int32_t>(Enum::EnumCategory::Australia), 8);
  user.saveToPreferences();
  game.load("SceneMenu");
  ASSERT_NE(game.object("/Canvas/ButtonEnding"), nullptr);
  game.tap("/Canvas/ButtonEnding");
  EXPECT_TRUE(game.onScene("SceneEndingObject"));
  // The ending button's own click: no other button was tapped in this test.
  EXPECT_EQ(game.plays(kClick), 1);
}

TEST(SceneMenu, CloseButtonAsksFirstAndEscapeEndsAtOnce) {
  const std::string dialog = "/Canvas/PanelYesNo/GroupBack";
  GameWorld game;
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonCloseApp");
  EXPECT_FALSE(game.world().quitRequested());
  ASSERT_TRUE(game.has(dialog));
  EXPECT_EQ(game.text(dialog + "/ImageFrame/TextTitle"), SceneMenuScript::kQuitQuestion);
  // More presses where the cross was land on the dialog's backdrop, not on the cross.
  game.tap("/Canvas/ButtonCloseApp");
  // tap looks up the cross by path but sends the pointer to its centre on the screen, so whatever
  // lies on top there receives it.
  EXPECT_FALSE(game.world().quitRequested());
  game.tap(dialog + "/ImageFrame/ButtonNo");
  EXPECT_FALSE(game.has(dialog));
  EXPECT_FALSE(game.world().quitRequested());
  EXPECT_TRUE(game.onScene("SceneMenuObject"));

  game.tap("/Canvas/ButtonCloseApp");
  game.tap(dialog + "/ImageFrame/ButtonYes");
  EXPECT_TRUE(game.world().quitRequested());

  // A fresh world is needed, since the first one has already been asked to quit and would pass
  // whatever Escape did.
  GameWorld other;
  other.load("SceneMenu");
  other.key(engine::Key::Escape);
  EXPECT_TRUE(other.world().quitRequested()) << "Escape asks nothing";
}

}  // namespace
}  // namespace Assets::Scripts::AView
