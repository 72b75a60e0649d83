// The continent map's captions, in every language the game speaks, fit their boxes on one
// line: a wrapped second line falls off the bottom of the map or over another shape.
#include "game/scene/SceneMapBuilder.h"

#include <gtest/gtest.h>

#include "engine/backend/FontSet.h"
#include "engine/backend/TextLayout.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Text.h"
#include "game/support/GameWorld.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/USceneTextTranslator.h"

namespace Assets::Scripts::AView {
namespace {

using CUtility::CEnumLanguage;

TEST(SceneMapBuilder, EveryCaptionFitsOnOneLineInEveryLanguage) {
  engine::FontSet fonts(engine::defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  for (CEnumLanguage language : {CEnumLanguage::English, CEnumLanguage::ChineseTraditional,
                                 CEnumLanguage::ChineseSimplified, CEnumLanguage::Japanese}) {
    game_test::GameWorld game;
    engine::GameObject& translator = game.world().createObject("LanguageTranslator");
    translator.addComponent<UUtility::USceneTextTranslator>();
    translator.addComponent<UUtility::S_LanguageScript>().loadFromResources(language);
    game.load("SceneMenu");
    game.tap("/Canvas/ButtonPlay");
    for (int i = 0; i < 6; ++i) {
      const std::string path = "/Canvas/Button (" + std::to_string(i) + ")/Text";
      engine::GameObject* caption = game.object(path);
      ASSERT_NE(caption, nullptr) << path;
      const auto* text = caption->getComponent<engine::ui::Text>();
      const int width = static_cast<int>(engine::designRect(*caption).w);
      const auto lines = engine::layoutText(fonts, text->displayText(), text->fontSize(), width);
      EXPECT_EQ(lines.size(), 1u) << static_cast<int>(language) << " " << text->displayText()
                                  << " wraps in " << width << " pixels";
    }
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
