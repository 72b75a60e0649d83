// The continent map's captions, in every language the game speaks, fit their boxes on one
// line (a wrapped second line falls off the bottom of the map or over another shape) and sit
// on a plate that holds the whole name and stays on the screen.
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
    for (int i = 0; i < 7; ++i) {  // the six sets and the player's photos
      const std::string path = "/Canvas/Button (" + std::to_string(i) + ")/Text";
      engine::GameObject* caption = game.object(path);
      ASSERT_NE(caption, nullptr) << path;
      const auto* text = caption->getComponent<engine::ui::Text>();
      const int width = static_cast<int>(engine::designRect(*caption).w);
      const auto lines = engine::layoutText(fonts, text->displayText(), text->fontSize(), width);
      EXPECT_EQ(lines.size(), 1u) << static_cast<int>(language) << " " << text->displayText()
                                  << " wraps in " << width << " pixels";

      const std::string platePath = "/Canvas/Button (" + std::to_string(i) + ")/CaptionPlate";
      engine::GameObject* plate = game.object(platePath);
      ASSERT_NE(plate, nullptr) << platePath;
      const engine::RectF box = engine::designRect(*plate);
      const engine::RectF words = engine::designRect(*caption);
      EXPECT_GE(box.x, 0.0f) << platePath;
      EXPECT_LE(box.x + box.w, 480.0f) << platePath;
      EXPECT_FLOAT_EQ(box.x + box.w / 2, words.x + words.w / 2) << platePath;
      EXPECT_FLOAT_EQ(box.y + box.h / 2, words.y + words.h / 2) << platePath;
      // Room for the name and a little on each side.
      EXPECT_GE(box.w,
                static_cast<float>(fonts.measure(text->displayText(), text->fontSize())) + 12.0f)
          << static_cast<int>(language) << " " << text->displayText() << " overflows its plate";
    }
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
