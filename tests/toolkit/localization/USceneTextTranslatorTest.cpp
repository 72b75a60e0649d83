// The scene translator, frame by frame: texts of a new scene, a caption set later, an object
// added later, drop-down options set later and a table loaded after the texts all show
// translated in the frame they appear (it looks again only when a text changed).
#include "toolkit/localization/USceneTextTranslator.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::UUtility {
namespace {

using engine::ui::Text;

constexpr float kFrame = 1.0f / 30.0f;

class SceneTextTranslatorTest : public ::testing::Test {
 protected:
  SceneTextTranslatorTest() {
    host.world().resources().setRoots({std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets"});
    engine::GameObject& keeper = host.world().createObject("LanguageTranslator");
    keeper.addComponent<USceneTextTranslator>();
    language = &keeper.addComponent<S_LanguageScript>();
    canvas = &host.world().createObject("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    title = &marked("Title").addComponent<Text>("Play");
  }
  engine::GameObject& marked(const std::string& pName) {
    engine::GameObject& object = canvas->addChild(pName);
    object.setTag("Language");
    return object;
  }
  void frame() { host.world().frame(kFrame); }

  toolkit_test::TestWorld host;
  S_LanguageScript* language;
  engine::GameObject* canvas;
  Text* title;
};

TEST_F(SceneTextTranslatorTest, EveryTextShowsTranslatedInTheFrameItAppears) {
  frame();
  EXPECT_EQ(title->text(), "Play") << "no table loaded yet";
  language->loadFromResources(CUtility::CEnumLanguage::Japanese);
  frame();
  EXPECT_EQ(title->text(), "スタート") << "a table loaded after the texts";
  frame();
  title->setText("Excellent");
  frame();
  EXPECT_EQ(title->text(), "すばらしい！") << "a caption set later";
  Text& added = marked("Added").addComponent<Text>("Play");
  auto& choice = marked("Choice").addComponent<engine::ui::Dropdown>();
  frame();
  EXPECT_EQ(added.text(), "スタート") << "an object added later";
  choice.setOptions({"Africa", "Asia"});
  frame();
  EXPECT_EQ(choice.options(), (std::vector<std::string>{"アフリカ", "アジア"}))
      << "options set later";
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
