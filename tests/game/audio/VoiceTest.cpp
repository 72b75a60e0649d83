// The voice on the silent recording device: the animal's name as a completion is celebrated,
// the introduction read by itself once and by its speaker button, a locked place's message
// line by line, the how-to steps, the switches that silence it, a clip that is not there,
// and a scene left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/support/GameWorld.h"
#include "game/support/PuzzleSceneFixture.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/S_VoiceScript.h"

namespace Assets::Scripts::AView {
namespace {

using CUtility::CEnumLanguage;
using UUtility::S_VoiceScript;

void addTranslator(engine::World& pWorld, CEnumLanguage pLanguage) {
  pWorld.createObject("LanguageTranslator")
      .addComponent<UUtility::S_LanguageScript>()
      .loadFromResources(pLanguage);
}

// The file the device was asked to play for a key's clip in a language folder.
std::string clipFile(const std::string& pLang, const std::string& pKey) {
  return std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets/sound/voice/" + pLang + "/" +
         S_VoiceScript::clipName(pKey) + ".ogg";
}

// The voice clips the device was asked to play, in order.
std::vector<std::string> spoken(const engine::SilentAudioDevice& pAudio) {
  std::vector<std::string> out;
  for (const auto& call : pAudio.calls())
    if (call.op == "play" && call.path.find("/sound/voice/") != std::string::npos)
      out.push_back(call.path);
  return out;
}

// Lets every clip playing now end, then one frame for the voice to start its next.
void nextClip(engine::SilentAudioDevice& pAudio, engine::World& pWorld) {
  pAudio.finishOneShots();
  pWorld.frame(game_test::kFrame);
}

TEST(Voice, ACompletionSaysTheAnimalInTheChosenLanguageThenExcellent) {
  for (const auto& [language, folder] :
       {std::pair{CEnumLanguage::English, "en"}, std::pair{CEnumLanguage::ChineseTraditional, "zh_TW"},
        std::pair{CEnumLanguage::ChineseSimplified, "zh_CN"}, std::pair{CEnumLanguage::Japanese, "ja"}}) {
    SCOPED_TRACE(folder);
    game_test::PuzzleScene game;
    addTranslator(game.world(), language);
    game.play(Enum::EnumCategory::Africa, 1);
    const std::string animal = Data::SceneParameter::getInstance().P_TblPuzzleCol->getCurrent()->EngName;
    game.audio().clear();
    game.solveByDragging();
    ASSERT_EQ(spoken(game.audio()), std::vector<std::string>{clipFile(folder, animal)});
    nextClip(game.audio(), game.world());
    EXPECT_EQ(spoken(game.audio()).back(), clipFile(folder, "Excellent"));
  }
}

TEST(Voice, TheIntroductionReadsItselfOnceAndAgainFromItsSpeaker) {
  game_test::PuzzleScene game;
  addTranslator(game.world(), CEnumLanguage::English);
  game.play(Enum::EnumCategory::Asia, 3);
  const auto record = Data::SceneParameter::getInstance().P_TblPuzzleCol->getCurrent();
  const std::vector<std::string> reading = {clipFile("en", record->EngName),
                                            clipFile("en", record->EngDescription)};
  game.tap("/Canvas/ButtonIntroduction");
  nextClip(game.audio(), game.world());
  EXPECT_EQ(spoken(game.audio()), reading) << "the first opening reads by itself";

  game.tap("/Canvas/PanelYesOnly/GroupBack/ImageFrame/ButtonYesOnly");
  game.audio().clear();
  game.tap("/Canvas/ButtonIntroduction");
  EXPECT_TRUE(spoken(game.audio()).empty()) << "a second opening waits for the speaker";
  game.tap("/Canvas/PanelYesOnly/GroupBack/" + std::string(SceneGameScript::kButtonSpeakerName));
  nextClip(game.audio(), game.world());
  EXPECT_EQ(spoken(game.audio()), reading);
}

TEST(Voice, ALockedPlaceSaysItsMessageLineByLineAndLeavingTheMapStopsIt) {
  game_test::GameWorld game;
  addTranslator(game.world(), CEnumLanguage::Japanese);
  game.load("SceneMenu");
  game.tap("/Canvas/ButtonPlay");
  game.audio().clear();
  game.tap("/Canvas/Button (3)");  // Asia, waiting for Africa
  EXPECT_EQ(spoken(game.audio()), std::vector<std::string>{clipFile("ja", "This is lock!")});
  nextClip(game.audio(), game.world());
  EXPECT_EQ(spoken(game.audio()).back(), clipFile("ja", " Try to complete [Africa] first."));

  game.tap("/Canvas/Button (3)");
  game.tap("/Canvas/ButtonReturn");
  for (const std::string& path : game.audio().playing())
    EXPECT_EQ(path.find("/sound/voice/"), std::string::npos) << path << " still speaking";
}

TEST(Voice, TheHowToScreenReadsItsThreeSteps) {
  game_test::GameWorld game;
  addTranslator(game.world(), CEnumLanguage::ChineseSimplified);
  game.load("SceneMenu");
  game.load("SceneHowTo");
  nextClip(game.audio(), game.world());
  nextClip(game.audio(), game.world());
  EXPECT_EQ(spoken(game.audio()),
            (std::vector<std::string>{clipFile("zh_CN", "Drag a piece onto another."),
                                      clipFile("zh_CN", "The two pieces swap."),
                                      clipFile("zh_CN", "All done!")}));
}

TEST(Voice, SoundOffOrVoiceOffSaysNothing) {
  for (const bool soundOff : {true, false}) {
    SCOPED_TRACE(soundOff ? "sound off" : "voice off");
    game_test::GameWorld game;
    addTranslator(game.world(), CEnumLanguage::English);
    game.load("SceneMenu");
    if (soundOff) {
      game.tap("/Canvas/ButtonSound");
    } else {
      auto& options = *Data::SingletonData::getInstance().PPreferencesGameOptions;
      options.IsVoiceOn = false;
      options.saveOneFieldToPreferences("IsVoiceOn");
      game.load("SceneMenu");
    }
    game.load("SceneHowTo");
    game.load("SceneMap");
    game.tap("/Canvas/Button (3)");
    EXPECT_TRUE(spoken(game.audio()).empty());
  }
}

TEST(Voice, AKeyWithoutAClipOrALanguageWithoutVoiceSaysNothingElse) {
  // A puzzle of the test's own, whose name and introduction no clip reads.
  auto col = std::make_shared<Sqlite::dbPuzzle::TblPuzzleCol>();
  auto record = std::make_shared<Sqlite::dbPuzzle::TblPuzzleData>();
  record->_id = 90;
  record->EngName = "Unicorn";
  record->EngDescription = "Unicorns are not real.";
  record->ImagePath = "Puppy.jpg";
  record->LevelNo = 1;
  record->HintTimes = 3;
  record->Mode = 33;
  record->initialEnums();
  col->add(record);
  game_test::PuzzleScene game;
  addTranslator(game.world(), CEnumLanguage::English);
  game.play(Enum::EnumCategory::Cute, col, 0);
  game.audio().clear();
  game.tap("/Canvas/ButtonIntroduction");
  game.tap("/Canvas/PanelYesOnly/GroupBack/ImageFrame/ButtonYesOnly");
  game.solveByDragging();
  game.frames(2);  // the queued toast's turn
  EXPECT_EQ(spoken(game.audio()), std::vector<std::string>{clipFile("en", "Excellent")})
      << "only the key that has a clip";

  // No language chosen: not even a clip of another language.
  game_test::PuzzleScene silent;
  silent.play(Enum::EnumCategory::Cute, 0);
  silent.audio().clear();
  silent.solveByDragging();
  silent.frames(2);
  EXPECT_TRUE(spoken(silent.audio()).empty());
}

}  // namespace
}  // namespace Assets::Scripts::AView
