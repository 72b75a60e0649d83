// The grown-ups' corner in the headless world, as the program starts it (translator, focus
// ring, the stored start options): the gate keeps out taps and short presses and lets a held
// press or a held Enter in; each setting changes what it should and is still set after a
// restart; a new language shows at once, on the corner and back on the menu; the reset asks
// twice, goes back to a first start and keeps the player's own photos; the photo buttons lead
// to the photo list and the file dialog.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/audio/S_MusicScript.h"
#include "game/audio/S_SoundScript.h"
#include "game/data/SingletonData.h"
#include "game/data/StartOptions.h"
#include "game/pack/PackCatalogue.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "game/scene/SceneMenuScript.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "game/support/GameWorld.h"
#include "toolkit/focus/UFocusNavigator.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/localization/USceneTextTranslator.h"

namespace Assets::Scripts::AView {
namespace {

using CUtility::CEnumLanguage;
using game_test::GameWorld;

// The menu's button to the corner; it opens on a held press, so a plain tap on this path leaves
// the game on the menu.
constexpr const char* kGate = "/Canvas/ButtonGrownUps";
// The progress calls take the category as a plain number, hence the cast.
constexpr int32_t kCute = static_cast<int32_t>(Enum::EnumCategory::Cute);
// Given to applyStartOptions as the lookup of environment variables: it finds none, so what is set
// on the machine running the tests does not come in through it.
const char* noEnvironment(const char*) { return nullptr; }

// What the program does before its first scene, then the menu.
void startLikeTheProgram(GameWorld& pGame) {
  // All of this is made before SceneMenu loads, and a test that restarts the game has to call it
  // again: shownLanguage and the focus checks rely on the objects created here.
  engine::GameObject& translator = pGame.world().createObject("LanguageTranslator");
  translator.addComponent<UUtility::USceneTextTranslator>();
  translator.addComponent<UUtility::S_LanguageScript>();
  pGame.world().createObject("FocusNavigator").addComponent<UUtility::UFocusNavigator>();
  Data::applyStartOptions(pGame.world(), std::nullopt, &noEnvironment);
  pGame.load("SceneMenu");
}

// A press on the object, held for pSeconds of frames, then let go.
void hold(GameWorld& pGame, const std::string& pPath, float pSeconds) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the message names the
  // path that was not found.
  const auto centre = engine::designCentre(pGame.world(), pPath);
  ASSERT_TRUE(centre) << pPath;
  pGame.world().pushInput(engine::PointerEvent{engine::PointerPhase::Down, centre->first, centre->second});
  // The frames run between Down and Up, so the whole of pSeconds counts as time with the pointer
  // pressed.
  pGame.wait(pSeconds);
  pGame.world().pushInput(engine::PointerEvent{engine::PointerPhase::Up, centre->first, centre->second});
  // Frames after the release let the game act on it before the caller looks at the scene.
  pGame.frames(2);
}

// Told by the scene's root script object, so it holds in whichever language the corner is shown.
bool inCorner(const GameWorld& pGame) { return pGame.onScene(SceneGrownUpsScript::kObjectName); }

void openCorner(GameWorld& pGame) {
  // Just over the two seconds the gate asks for; the game must be on the menu, where the gate is.
  hold(pGame, kGate, 2.2f);
  ASSERT_TRUE(inCorner(pGame));
}

// Fetched from the singleton at each call, so a check after a restart does not use a reference
// taken before it.
const Pref::PreferencesGameOptions& options() {
  return *Data::SingletonData::getInstance().PPreferencesGameOptions;
}

// Needs startLikeTheProgram first, which creates the language script asked here.
CEnumLanguage shownLanguage() {
  return UUtility::S_LanguageScript::getInstance()->getEnumLanguage_Load();
}

// Reads the AudioSource on the singleton's own object, so both must exist already.
float sourceVolume(engine::Behaviour* pSingleton) {
  return pSingleton->gameObject().getComponent<engine::AudioSource>()->volume();
}

// The volume the last start of a packaged sound was given.
float lastVolumeOf(GameWorld& pGame, const std::string& pSound) {
  // Stays at -1 when no such sound was started, which matches no expected volume. Later calls
  // overwrite earlier ones: logged starts at 0.8, 0.6 and 0.4 give 0.4.
  float volume = -1.0f;
  for (const auto& call : pGame.audio().calls())
    if (call.op == "play" && call.path.ends_with(pSound)) volume = call.volume;
  return volume;
}

// Goes from the menu over the map and the Cute set to the level under the marker, so it must be
// called on the menu and leaves the game in the puzzle. That level is the first only while no Cute
// level is cleared. Gives 0 when the object has no SceneGameScript.
std::size_t piecesOfTheFirstCutePuzzle(GameWorld& pGame) {
  pGame.tap("/Canvas/ButtonPlay");
  pGame.tap("/Canvas/Button (0)");
  pGame.tap("/Canvas/ViewNewest");
  auto* puzzle = pGame.object("/SceneGameObject")->getComponent<SceneGameScript>();
  return puzzle ? puzzle->getViewPieceUse().size() : 0;
}

TEST(GrownUpsCorner, TheGateKeepsOutATapAndAShortPressAndLetsAHeldPressOrEnterIn) {
  GameWorld game;
  startLikeTheProgram(game);
  game.tap(kGate);
  EXPECT_FALSE(inCorner(game)) << "a tap";
  // Half a second short of the gate's two seconds, so the release comes too early.
  hold(game, kGate, 1.5f);
  EXPECT_FALSE(inCorner(game)) << "a press of 1.5 s";
  hold(game, kGate, 2.2f);
  EXPECT_TRUE(inCorner(game)) << "a press held for 2 s";

  game.tap("/Canvas/ButtonReturn");
  ASSERT_TRUE(game.onScene(SceneMenuScript::kObjectName));
  // Enter goes to the focused control, so the gate gets the focus before the key is used.
  UUtility::UFocusNavigator::getInstance()->setFocused(game.object(kGate));
  game.key(engine::Key::Return);
  // Longer than the gate's two seconds: time passing after a single key press must not count as
  // holding it.
  game.wait(2.5f);
  EXPECT_FALSE(inCorner(game)) << "Enter pressed once";
  // Only the key-down is sent and no key-up follows, so Enter stays held through the wait; the
  // focus is still on the gate.
  game.world().pushInput(engine::KeyEvent{engine::Key::Return, true});
  game.wait(2.2f);
  EXPECT_TRUE(inCorner(game)) << "Enter held for 2 s";
}

TEST(GrownUpsCorner, EachSettingChangesWhatItShouldAndIsStillSetAfterARestart) {
  struct Setting {
    const char* mName;
    // Tapped in this order, starting in the corner.
    std::vector<std::string> mTaps;
    // What the setting does, checked in the corner right after it and on the menu of a
    // later start.
    std::function<void(GameWorld&)> mInCorner;
    // Starts on the menu and may tap onwards from there, as the sound and difficulty rows do.
    std::function<void(GameWorld&)> mAfterRestart;
  };
  const std::vector<Setting> settings = {
      {"language",
       {"/Canvas/ButtonLanguage (ja)"},
       [](GameWorld& pGame) {
         EXPECT_EQ(shownLanguage(), CEnumLanguage::Japanese);
         EXPECT_EQ(pGame.text("/Canvas/TextTitle"), "おとなの コーナー");
       },
       [](GameWorld& pGame) {
         EXPECT_EQ(shownLanguage(), CEnumLanguage::Japanese);
         EXPECT_EQ(pGame.text("/Canvas/ButtonOptions/Text"), "オプション");
       }},
      {"music volume",
       {"/Canvas/ButtonMusicDown", "/Canvas/ButtonMusicDown"},
       [](GameWorld&) { EXPECT_FLOAT_EQ(sourceVolume(S_MusicScript::getInstance()), 0.6f); },
       [](GameWorld& pGame) {
         // Each tap takes 0.2 off full loudness: two taps on the music give 1.0 - 0.4 = 0.6, three
         // on the sound 0.4 and one on the voice 0.8.
         EXPECT_FLOAT_EQ(sourceVolume(S_MusicScript::getInstance()), 0.6f);
         EXPECT_TRUE(pGame.isMusicPlaying());
       }},
      {"sound volume",
       {"/Canvas/ButtonSoundDown", "/Canvas/ButtonSoundDown", "/Canvas/ButtonSoundDown"},
       [](GameWorld& pGame) { EXPECT_FLOAT_EQ(lastVolumeOf(pGame, "sound/Click.ogg"), 0.4f); },
       [](GameWorld& pGame) {
         // The sound volume shows only in a sound that is started, so a button is tapped to make a
         // click before the log is read.
         pGame.tap("/Canvas/ButtonHowTo");
         EXPECT_FLOAT_EQ(lastVolumeOf(pGame, "sound/Click.ogg"), 0.4f);
       }},
      {"voice volume and switch",
       {"/Canvas/ButtonVoiceDown", "/Canvas/ButtonVoice"},
       [](GameWorld& pGame) {
         // The voice is turned down first and switched off second; switching it off must leave the
         // loudness at 0.8.
         EXPECT_FLOAT_EQ(UUtility::S_VoiceScript::getVolume(), 0.8f);
         EXPECT_FLOAT_EQ(lastVolumeOf(pGame, "sound/voice/en/excellent.ogg"), 0.8f)
             << "a word at the new loudness";
         EXPECT_FALSE(UUtility::S_VoiceScript::getIsOn());
       },
       [](GameWorld&) {
         EXPECT_FLOAT_EQ(UUtility::S_VoiceScript::getVolume(), 0.8f);
         EXPECT_FALSE(UUtility::S_VoiceScript::getIsOn());
       }},
      {"full screen",
       {"/Canvas/ButtonFullScreen"},
       [](GameWorld& pGame) {
         EXPECT_TRUE(pGame.world().screen().fullScreen());
         EXPECT_EQ(pGame.text("/Canvas/ButtonFullScreen/Text"), "On");
       },
       [](GameWorld& pGame) { EXPECT_TRUE(pGame.world().screen().fullScreen()); }},
      {"difficulty",
       {"/Canvas/ButtonDifficulty (Harder)"},
       [](GameWorld&) { EXPECT_EQ(options().getDifficulty(), Enum::EnumDifficulty::Harder); },
       [](GameWorld& pGame) { EXPECT_EQ(piecesOfTheFirstCutePuzzle(pGame), 20u) << "4 x 5"; }},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.mName);
    // A new game for each row, so no setting from an earlier row can make a later one pass.
    GameWorld game;
    startLikeTheProgram(game);
    openCorner(game);
    // Drops the sounds made on the way into the corner, so that lastVolumeOf finds only those
    // started by the setting's own taps.
    game.audio().clear();
    for (const std::string& tap : setting.mTaps) game.tap(tap);
    setting.mInCorner(game);
    // The checks after this see only what was stored, since the restarted game gets none of the
    // taps again.
    game.restart();
    startLikeTheProgram(game);
    setting.mAfterRestart(game);
  }
}

TEST(GrownUpsCorner, AsDesignedIsTheDefaultAndEasierCutsEveryPuzzle3x3) {
  GameWorld game;
  startLikeTheProgram(game);
  openCorner(game);
  game.tap("/Canvas/ButtonDifficulty (Easier)");
  game.tap("/Canvas/ButtonReturn");
  // Cute's fourth level is 3 x 4 as designed; the marker lies over the next level to play.
  Pref::PreferencesUser& progress = *Data::SingletonData::getInstance().PPreferencesUser;
  // With three levels cleared the marker lies over the fourth, so the helper opens that one and
  // not the first.
  progress.setMaxLevelNo(kCute, 3);
  progress.saveCXMaxLevelNoByCategoryID(kCute);  // the menu reads the progress again
  // 3 x 3 = 9 pieces in place of the designed 3 x 4 = 12.
  EXPECT_EQ(piecesOfTheFirstCutePuzzle(game), 9u);
  // Three returns undo the helper's three taps, from the puzzle to the set, the map and the menu,
  // where openCorner finds the gate.
  game.tap("/Canvas/ButtonReturn");
  game.tap("/Canvas/ButtonReturn");
  game.tap("/Canvas/ButtonReturn");
  openCorner(game);
  game.tap("/Canvas/ButtonDifficulty (AsDesigned)");
  game.tap("/Canvas/ButtonReturn");
  // Nothing was cleared in between, so this is the same fourth level, now cut as designed into 12.
  EXPECT_EQ(piecesOfTheFirstCutePuzzle(game), 12u);
}

TEST(GrownUpsCorner, ANewLanguageShowsAtOnceOnTheCornerAndOnTheMenuAfterIt) {
  GameWorld game;
  startLikeTheProgram(game);
  openCorner(game);
  EXPECT_EQ(game.text("/Canvas/TextTitle"), "Grown-ups' corner");
  game.tap("/Canvas/ButtonLanguage (zh_TW)");
  EXPECT_EQ(game.text("/Canvas/TextTitle"), "家長專區");
  EXPECT_EQ(game.text("/Canvas/ButtonReset/Text"), "重設進度");
  // By the keyboard: the corner is built again in the new language with the focus kept.
  UUtility::UFocusNavigator& focus = *UUtility::UFocusNavigator::getInstance();
  focus.setFocused(game.object("/Canvas/ButtonLanguage (zh_CN)"));
  game.key(engine::Key::Return);
  game.frames(2);
  EXPECT_EQ(game.text("/Canvas/TextTitle"), "家长专区");
  // Stops the test here when the focus was lost, since the next line reads through the pointer.
  ASSERT_NE(focus.focused(), nullptr);
  // Compared by name because the rebuilt corner has new objects, so a pointer to the old button
  // would not match.
  EXPECT_EQ(focus.focused()->name(), "ButtonLanguage (zh_CN)");
  game.tap("/Canvas/ButtonReturn");
  EXPECT_EQ(game.text("/Canvas/ButtonOptions/Text"), "选项");
}

TEST(GrownUpsCorner, TheResetAsksTwiceAndKeepsTheOwnPhotos) {
  GameWorld game;
  startLikeTheProgram(game);
  // Made after the menu has loaded, as that installs the catalogue it opens.
  const PackCatalogue pack(game.installed(), game.dataFolder());
  const auto photo = game_test::fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets/gfx/Cute/Bunny.jpg";
  std::string error;
  // The same picture given twice makes two levels; with the one added to Cute below, three own
  // photos must outlive the reset.
  ASSERT_EQ(pack.add(Enum::EnumCategory::MyPhotos, std::nullopt, {photo, photo}, error).size(), 2u)
      << error;
  ASSERT_EQ(pack.add(Enum::EnumCategory::Cute, std::nullopt, {photo}, error).size(), 1u) << error;
  Pref::PreferencesUser& progress = *Data::SingletonData::getInstance().PPreferencesUser;
  progress.setMaxLevelNo(kCute, 4);
  progress.saveCXMaxLevelNoByCategoryID(kCute);
  // 7 is the number of the photos set, whose progress has to go back to zero although its photos
  // stay.
  progress.setMaxLevelNo(7, 1);
  progress.saveCXMaxLevelNoByCategoryID(7);

  openCorner(game);
  const std::string no = "/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonNo";
  const std::string yes = "/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes";
  game.tap("/Canvas/ButtonReset");
  // Both ways of backing out are tried: a no to the first question, then a yes followed by a no to
  // the second. Progress must still be 4 after them.
  game.tap(no);
  game.tap("/Canvas/ButtonReset");
  game.tap(yes);
  game.tap(no);
  EXPECT_EQ(progress.getMaxLevelNo(kCute), 4) << "kept after a no, first or second";
  game.tap("/Canvas/ButtonReset");
  game.tap(yes);
  // Checked between the two yeses, so a reset made by the first one would show here.
  EXPECT_EQ(progress.getMaxLevelNo(kCute), 4) << "one yes is not enough";
  game.tap(yes);
  EXPECT_EQ(game.toastText(), "Progress reset: every set starts again from its first puzzle.");

  game.restart();
  startLikeTheProgram(game);
  // Fetched again, because the restart came after the reference above was taken.
  const Pref::PreferencesUser& after = *Data::SingletonData::getInstance().PPreferencesUser;
  // Read after the restart, so the reset must have been stored and not only made in memory.
  EXPECT_EQ(after.getMaxLevelNo(kCute), 0);
  EXPECT_EQ(after.getMaxLevelNo(7), 0);
  EXPECT_TRUE(after.getCategoryIsLock(Enum::EnumCategory::America));
  const std::vector<PackLevel> own = pack.list(error);
  // Two in the photos set and one in Cute.
  ASSERT_EQ(own.size(), 3u) << error;
  for (const PackLevel& level : own) {
    const std::string folder = level.category == Enum::EnumCategory::MyPhotos ? "MyPhotos" : "Cute";
    // A row in the catalogue is not enough: its picture must still lie in the folder of its set,
    // which can only be one of the two used above.
    EXPECT_TRUE(game_test::fs::exists(game.dataFolder() / "gfx" / folder / level.imagePath))
        << level.imagePath;
  }
}

TEST(GrownUpsCorner, ThePhotosButtonsLeadToThePhotoListAndToTheFileDialog) {
  GameWorld game;
  startLikeTheProgram(game);
  openCorner(game);
  game.tap("/Canvas/ButtonMyPhotos");
  ASSERT_TRUE(game.onScene(SceneMyPhotosScript::kObjectName));
  game.tap("/Canvas/ButtonReturn");
  // The photo list returns to the corner and not to the menu, so the next button can be tapped
  // without holding the gate again.
  ASSERT_TRUE(inCorner(game));
  game.tap("/Canvas/ButtonAddPhotos");  // the test's world has no file dialog
  // With no dialog to open, the button must answer with a line telling the grown-up another way to
  // add photos.
  EXPECT_EQ(game.toastText(),
            "This computer has no file chooser (zenity). Drop the photos on the game's window "
            "instead.");
}

}  // namespace
}  // namespace Assets::Scripts::AView
