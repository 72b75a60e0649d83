// The grown-ups' "add photos" with a stand-in for the platform's dialog: without a dialog a
// toast says so; with one, the request asks for pictures in the player's language, and the
// files chosen in it become levels of "My photos" through the drop's import.
#include "game/pack/OwnPhotosChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/pack/PackCatalogue.h"
#include "game/support/GameWorld.h"
#include "game/support/PlainPhoto.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::AView {
namespace {

using game_test::GameWorld;

// A dialog that shows when `present`, remembers what it was asked, and closes with `chosen`.
class StandInChooser : public engine::FileChooser {
 public:
  bool present = true;
  std::vector<engine::FileChooserRequest> asked;
  std::optional<engine::FileChooserOutcome> chosen;

  bool canOpen() const override { return present; }
  bool open(const engine::FileChooserRequest& pRequest) override {
    if (!present) return false;
    asked.push_back(pRequest);
    return true;
  }
  bool isOpen() const override { return false; }
  std::optional<engine::FileChooserOutcome> takeOutcome() override {
    return std::exchange(chosen, std::nullopt);
  }
};

TEST(OwnPhotosChooser, WithoutADialogAToastSaysHowElsePhotosComeIn) {
  for (const bool hasStandIn : {false, true}) {
    GameWorld game;
    game.load("SceneMenu");
    StandInChooser absent;
    absent.present = false;
    if (hasStandIn) game.world().setFileChooser(&absent);
    EXPECT_FALSE(OwnPhotosChooser::open(game.world()));
    game.frames(1);
    EXPECT_EQ(game.toastText(), OwnPhotosChooser::kNoChooser) << hasStandIn;
  }
}

TEST(OwnPhotosChooser, AsksForPicturesAndTheChosenOnesBecomeLevelsOfMyPhotos) {
  GameWorld game;
  game.world().createObject("LanguageTranslator").addComponent<UUtility::S_LanguageScript>()
      .loadFromResources(CUtility::CEnumLanguage::Japanese);
  game.load("SceneMenu");
  StandInChooser dialog;
  game.world().setFileChooser(&dialog);
  ASSERT_TRUE(OwnPhotosChooser::open(game.world()));
  ASSERT_EQ(dialog.asked.size(), 1u);
  const engine::FileChooserRequest& request = dialog.asked[0];
  EXPECT_EQ(request.title, "「わたしの写真」に入れる写真を選ぶ");
  EXPECT_EQ(request.filterName, "画像");
  for (const char* pattern : {"*.jpg", "*.JPG", "*.jpeg", "*.png", "*.PNG"})
    EXPECT_NE(std::find(request.patterns.begin(), request.patterns.end(), pattern),
              request.patterns.end())
        << pattern;
  EXPECT_EQ(game.toastText(), "") << "no toast while the dialog shows";

  const std::filesystem::path photo = game.dataFolder().parent_path() / "Our Cat.png";
  game_test::writePlainPhoto(photo);
  std::string error;
  dialog.chosen = engine::FileChooserOutcome{{photo.string()}, false};
  game.framesUntilImported();
  const auto levels = PackCatalogue(game.installed(), game.dataFolder()).list(error);
  ASSERT_EQ(levels.size(), 1u) << error;
  EXPECT_EQ(levels[0].category, Enum::EnumCategory::MyPhotos);
  EXPECT_EQ(levels[0].name, "Our Cat");
}

}  // namespace
}  // namespace Assets::Scripts::AView
