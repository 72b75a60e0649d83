// The translator on a fixture scene with the game's own language tables: marked labels and
// drop-down options at any depth are translated into each language, unmarked ones and the
// root itself are not; switching off; missing and broken tables; the singleton's lifetime.
#include "toolkit/localization/S_LanguageScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility {
namespace {

namespace fs = std::filesystem;
using CUtility::CEnumLanguage;
using engine::ui::Dropdown;
using engine::ui::Text;

// The tests that use this root read the game's real tables, so rewording one of the translations
// expected below means changing the test as well.
const std::string kAssets = std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets";

// Canvas
//   Title        [Language] "Play"
//   Untagged                "Play"
//   Panel
//     Inner
//       Deep     [Language] "Excellent"
//     Odd        [Language] "Not a key"
//   Choice       [Language] drop-down "Africa", "Zebra", "Asia"
struct FixtureScene {
  // Builds the tree above and keeps pointers into it, so the world must outlive the scene. The
  // canvas carries the tag and a translatable text itself: if that text stays "Play", it is
  // because the root is skipped and not because a mark is missing. "Not a key" and "Zebra" are
  // marked but in no table, to show what happens to unknown texts.
  explicit FixtureScene(engine::World& pWorld) {
    engine::GameObject& canvas = pWorld.createObject("Canvas");
    canvas.setTag("Language");
    self = &canvas.addComponent<Text>("Play");
    title = &tagged(canvas.addChild("Title")).addComponent<Text>("Play");
    untagged = &canvas.addChild("Untagged").addComponent<Text>("Play");
    engine::GameObject& panel = canvas.addChild("Panel");
    deep = &tagged(panel.addChild("Inner").addChild("Deep")).addComponent<Text>("Excellent");
    odd = &tagged(panel.addChild("Odd")).addComponent<Text>("Not a key");
    choice = &tagged(canvas.addChild("Choice")).addComponent<Dropdown>();
    choice->setOptions({"Africa", "Zebra", "Asia"});
    translator = &pWorld.createObject("Translator").addComponent<S_LanguageScript>();
  }
  static engine::GameObject& tagged(engine::GameObject& pObject) {
    pObject.setTag("Language");
    return pObject;
  }

  Text* self;
  Text* title;
  Text* untagged;
  Text* deep;
  Text* odd;
  Dropdown* choice;
  S_LanguageScript* translator;
};

TEST(S_LanguageScript, TranslatesMarkedTextsIntoEachLanguage) {
  struct Case {
    CEnumLanguage language;
    std::string play, excellent, africa, asia;
  };
  for (const Case& c :
       {Case{CEnumLanguage::English, "Play", "Excellent", "Africa", "Asia"},
        Case{CEnumLanguage::ChineseTraditional, "開始", "太棒了", "非洲", "亞洲"},
        Case{CEnumLanguage::ChineseSimplified, "开始", "太棒了", "非洲", "亚洲"},
        Case{CEnumLanguage::Japanese, "スタート", "すばらしい！", "アフリカ", "アジア"}}) {
    // Each language gets a fresh world, since a translated label no longer holds its English key:
    // after one round the title reads "開始", which the next table could not look up. The check of
    // getInstance() below also shows that a new world's translator takes the place of the one from
    // the world before.
    toolkit_test::TestWorld host;
    host.world().resources().setRoots({kAssets});
    FixtureScene scene(host.world());
    ASSERT_EQ(S_LanguageScript::getInstance(), scene.translator);
    scene.translator->loadFromResources(c.language);
    ASSERT_TRUE(scene.translator->getIsLoad()) << c.play;
    scene.translator->replaceAllText_UnderCanvas();

    EXPECT_EQ(scene.title->text(), c.play);
    EXPECT_EQ(scene.deep->text(), c.excellent) << "nested several levels down";
    // Options are looked up one by one and keep their order, so the unknown "Zebra" stays in the
    // middle while its neighbours change.
    EXPECT_EQ(scene.choice->options(), (std::vector<std::string>{c.africa, "Zebra", c.asia}));
    EXPECT_EQ(scene.untagged->text(), "Play") << "unmarked labels are never changed";
    EXPECT_EQ(scene.self->text(), "Play") << "the root itself is not examined";
    EXPECT_EQ(scene.odd->text(), "Not a key");
    EXPECT_EQ(scene.translator->getEnumLanguage_Load(), c.language);
  }
}

TEST(S_LanguageScript, NothingChangesUntilALanguageIsLoadedOrAfterItIsSwitchedOff) {
  toolkit_test::TestWorld host;
  host.world().resources().setRoots({kAssets});
  FixtureScene scene(host.world());
  S_LanguageScript& translator = *scene.translator;
  // With no table loaded a lookup hands back the text it was given, so callers need not ask first
  // whether a language is on.
  EXPECT_EQ(translator.getTransferString("Play"), "Play");
  translator.replaceAllText_UnderCanvas();
  EXPECT_EQ(scene.title->text(), "Play");

  translator.loadFromResources(CEnumLanguage::ChineseTraditional);
  EXPECT_EQ(translator.getTransferString("Play"), "開始");
  EXPECT_EQ(translator.getTransferString("Zebra"), "Zebra") << "an absent key is the key itself";
  translator.replaceAllText_UnderCanvas();

  // Loading None is how translation is switched off: the loaded table stops being used, but labels
  // are not turned back to English.
  translator.loadFromResources(CEnumLanguage::None);
  EXPECT_FALSE(translator.getIsLoad());
  EXPECT_EQ(translator.getTransferString("Play"), "Play");
  // The label held "太棒了" from the pass above. It gets its English key back so that the next pass
  // has something it could translate; otherwise an unchanged text would prove nothing.
  scene.deep->setText("Excellent");
  translator.replaceAllText_UnderCanvas();
  EXPECT_EQ(scene.deep->text(), "Excellent");
  EXPECT_EQ(scene.title->text(), "開始") << "texts translated earlier keep their content";
}

// The text is cut at each line feed, every line is looked up whole, and the results are joined the
// same way. "Zebra\n\nExcellent" gives three lines: an unknown one that stays, an empty one that
// stays empty, and "太棒了", so the number of lines is kept.
TEST(S_LanguageScript, TextsOfSeveralLinesAreTranslatedLineByLine) {
  toolkit_test::TestWorld host;
  host.world().resources().setRoots({kAssets});
  FixtureScene scene(host.world());
  scene.translator->loadFromResources(CEnumLanguage::ChineseSimplified);
  // The second line's leading space is part of its key, and the translation starts with one too.
  EXPECT_EQ(scene.translator->getTransferLines("This is lock!\n Try to complete [America] first."),
            "这里还没解锁！\n 请先试着完成 [美洲]。");
  EXPECT_EQ(scene.translator->getTransferLines("Excellent"), "太棒了");
  EXPECT_EQ(scene.translator->getTransferLines("Zebra\n\nExcellent"), "Zebra\n\n太棒了");
}

TEST(S_LanguageScript, AMissingOrBrokenTableLeavesTextsUntranslatedWithAWarning) {
  toolkit_test::TestWorld host({"assets"});
  fs::create_directories(host.path("assets/Language"));
  // The record itself is well formed, so only its bytes can be the reason for refusal: 0xff and
  // 0xfe occur nowhere in UTF-8. Each stream is a temporary that closes at the end of its
  // statement, which puts the file on disk before it is loaded.
  std::ofstream(host.path("assets/Language/Tw_Tw_mml2.mml2"), std::ios::binary)
      << "Play<:>\xff\xfe<;>";
  std::ofstream(host.path("assets/Language/Tw_Cn_mml2.mml2"), std::ios::binary)
      << "no records here";
  FixtureScene scene(host.world());
  struct Case {
    CEnumLanguage language;
    const char* warning;
  };
  // No file is written for Japanese, which makes it the missing table. The other two cases match
  // the files above: bad bytes for Traditional, a text without records for Simplified.
  for (const Case& c : {Case{CEnumLanguage::Japanese, "is missing"},
                        Case{CEnumLanguage::ChineseTraditional, "is not UTF-8 text"},
                        Case{CEnumLanguage::ChineseSimplified, "holds no translation"}}) {
    // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
    engine::LogCapture log;
    scene.translator->loadFromResources(c.language);
    EXPECT_FALSE(scene.translator->getIsLoad()) << c.warning;
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    scene.translator->replaceAllText_UnderCanvas();
    EXPECT_EQ(scene.title->text(), "Play") << c.warning;
  }
}

// Here the first instance wins, unlike SingletonBehaviourScript, where the latest one takes over.
// The scene loaded is empty, so a translator found afterwards must have been carried across the
// change.
TEST(S_LanguageScript, OneInstanceLivesThroughSceneChangesAndLaterCopiesRemoveThemselves) {
  toolkit_test::TestWorld host;
  engine::World& world = host.world();
  world.scenes().add("Empty", [](engine::World&) {});
  auto& first = world.createObject("Translator").addComponent<S_LanguageScript>();
  engine::GameObject& copy = world.createObject("Translator (copy)");
  copy.addComponent<S_LanguageScript>();
  world.loadScene("Empty");
  world.frame(1.0f / 30);
  EXPECT_EQ(S_LanguageScript::getInstance(), &first);
  EXPECT_NE(world.find("/Translator"), nullptr);
  EXPECT_EQ(world.find("/Translator (copy)"), nullptr);
}

// The table answers an absent key with "", while the translator's getTransferString gives the key
// back. Code that uses the table directly has to ask checkIsContainsKey to tell an absent key from
// an empty translation. Keys are case-sensitive: "play" does not find "Play".
TEST(ULocalization, AnAbsentKeyHasTheEmptyText) {
  ULocalization table;
  EXPECT_EQ(table.getValue("Play"), "") << "before any load";
  // One record is key<:>value<;>, and the line end after it adds nothing to the value, which reads
  // back as "Jouer".
  ASSERT_TRUE(table.loadFromString("Play<:>Jouer<;>\r\n", "test"));
  EXPECT_TRUE(table.checkIsContainsKey("Play"));
  EXPECT_EQ(table.getValue("Play"), "Jouer");
  EXPECT_FALSE(table.checkIsContainsKey("play"));
  EXPECT_EQ(table.getValue("Quit"), "");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
