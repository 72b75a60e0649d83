// The player's own photos in the whole game, by taps and drops only: the set on the map opens
// empty with its line, a drop of good pictures, a bad file and a folder adds the good ones with
// one toast, the how-to and the ending tell of a drop on them, the pictures are made off the
// loop while it keeps drawing and a second drop waits its turn (a screen built again meanwhile
// says it is still being added), closing the game during a drop leaves no stray file, an added
// photo plays and clears, more than sixty photos are all reached by the pages, the grown-ups'
// list removes one after a question with the set's progress kept in step, and a catalogue from
// before the set gains it and keeps the photos added to the built-in sets.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "game/data/SingletonData.h"
#include "game/pack/PackCatalogue.h"
#include "game/pack/PhotoImportQueue.h"
#include "game/pack/S_PhotoDropScript.h"
#include "game/pack/PhotoPages.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "game/scene/SceneMapDetailScript.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "game/support/GameWorld.h"
#include "game/support/PlainPhoto.h"
#include "game/view/ViewPieceScript.h"
#include "game/view/ViewThumbPagerScript.h"
#include "game/view/ViewThumbScript.h"
#include "sqlite/SqliteTestSupport.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/USceneTextTranslator.h"

namespace Assets::Scripts::AView {
namespace {

namespace fs = std::filesystem;
using Enum::EnumCategory;
using game_test::GameWorld;
using game_test::writePlainPhoto;

const std::string kThumbs = "/Canvas/GroupImageThumb";

fs::path photosFolder(GameWorld& pGame) {
  const fs::path folder = pGame.dataFolder().parent_path() / "photos";
  fs::create_directories(folder);
  return folder;
}

// The world speaks English, as the program's translator makes it.
void speakEnglish(GameWorld& pGame) {
  engine::GameObject& translator = pGame.world().createObject("LanguageTranslator");
  translator.addComponent<UUtility::USceneTextTranslator>();
  translator.addComponent<UUtility::S_LanguageScript>().loadFromResources(
      CUtility::CEnumLanguage::English);
}

// From the menu (when pFromMenu) by the map's place of the photos set.
void openMyPhotos(GameWorld& pGame, bool pFromMenu = true) {
  if (pFromMenu) pGame.load("SceneMenu");
  pGame.tap("/Canvas/ButtonPlay");
  pGame.tap("/Canvas/Button (6)");
  ASSERT_TRUE(pGame.onScene(SceneMapDetailScript::kObjectName));
}

// The levels whose thumbnails show on the screen now.
std::vector<int32_t> shownLevels(GameWorld& pGame) {
  std::vector<int32_t> out;
  engine::GameObject* group = pGame.object(kThumbs);
  for (std::size_t i = 0; group && i < group->childCount(); ++i) {
    if (!group->child(i)->activeSelf()) continue;
    out.push_back(group->child(i)->getComponent<ViewThumbScript>()->P_TblPuzzleData->LevelNo);
  }
  return out;
}

TEST(MyPhotosPlay, ADropAddsTheGoodPicturesShowsThemAtOnceAndNamesTheOthersInOneToast) {
  GameWorld game;
  speakEnglish(game);
  openMyPhotos(game);
  EXPECT_TRUE(game.has("/Canvas/" + std::string(SceneMapDetailScript::kTextEmptyPhotosName)))
      << "an empty set says how to add photos";
  EXPECT_EQ(game.toastText(), "") << "an empty set is no failure to open";
  EXPECT_FALSE(game.has("/Canvas/GroupPages/TextPage")) << "one page needs no page row";

  const fs::path photos = photosFolder(game);
  writePlainPhoto(photos / "Our Dog.png");
  writePlainPhoto(photos / "garden.png", 800, 600);
  std::ofstream(photos / "notes.txt") << "milk, eggs";
  fs::create_directory(photos / "Holiday");
  // some file managers end a folder's path with "/"
  game.world().pushInput(
      engine::FileDropEvent{{(photos / "Our Dog.png").string(), (photos / "notes.txt").string(),
                             (photos / "garden.png").string(), (photos / "Holiday/").string()}});
  game.framesUntilImported();

  ASSERT_TRUE(game.onScene(SceneMapDetailScript::kObjectName));
  EXPECT_EQ(shownLevels(game), (std::vector<int32_t>{1, 2})) << "the screen was built again";
  EXPECT_FALSE(game.has("/Canvas/" + std::string(SceneMapDetailScript::kTextEmptyPhotosName)));
  EXPECT_EQ(
      game.toastText(),
      "Added to My photos: 2\nThese files could not be made into puzzles: notes.txt, Holiday");
  std::string error;
  const auto levels = PackCatalogue(game.installed(), game.dataFolder()).list(error);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].category, EnumCategory::MyPhotos);
  EXPECT_EQ(levels[0].name, "Our Dog");
  EXPECT_EQ(levels[1].name, "garden");
}

TEST(MyPhotosPlay, TheHowToAndTheEndingTellOfAPhotoDroppedOnThemThere) {
  GameWorld game;
  speakEnglish(game);
  const fs::path photos = photosFolder(game);
  for (const char* scene : {"SceneHowTo", "SceneEnding"}) {
    const fs::path photo = photos / (std::string(scene) + ".png");
    writePlainPhoto(photo);
    game.load(scene);
    game.world().pushInput(engine::FileDropEvent{{photo.string()}});
    game.frames(1);
    EXPECT_EQ(game.toastText(), "Adding to My photos: 1…") << scene;
    game.framesUntilImported();
    EXPECT_EQ(game.toastText(), "Added to My photos: 1") << scene;
    EXPECT_EQ(game.world().activeSceneName(), scene);
  }
}

// The catalogue's own making of pictures, held before each photo until the test lets go;
// it notes the thread each photo is made on.
struct HeldStage {
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::vector<std::thread::id> threads;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
  std::string onlyName;  // when set, only the photo of that file name is held

  PhotoImportQueue::Stage stage(PackCatalogue pCatalogue) const {
    return [state = state, pCatalogue, onlyName = onlyName](const fs::path& pFile) {
      std::unique_lock lock(state->mutex);
      state->threads.push_back(std::this_thread::get_id());
      state->changed.notify_all();
      if (!onlyName.empty() && pFile.filename() != onlyName) {
        lock.unlock();
        return pCatalogue.stage(pFile);
      }
      // bounded, so that an import on the loop's own thread fails the test, not hangs it
      state->changed.wait_for(lock, std::chrono::seconds(5), [&] { return state->released; });
      lock.unlock();
      return pCatalogue.stage(pFile);
    };
  }
  void release() const {
    const std::lock_guard lock(state->mutex);
    state->released = true;
    state->changed.notify_all();
  }
  std::size_t started() const {
    const std::lock_guard lock(state->mutex);
    return state->threads.size();
  }
  // The game's drops made with this stage from now on, and the files dropped; false unless
  // the first photo is being made within five seconds.
  bool dropWhileHeld(GameWorld& pGame, const std::vector<fs::path>& pFiles) const {
    S_PhotoDropScript::getInstance()->stageWith(
        stage(PackCatalogue(pGame.installed(), pGame.dataFolder())));
    std::vector<std::string> paths;
    for (const fs::path& file : pFiles) paths.push_back(file.string());
    pGame.world().pushInput(engine::FileDropEvent{paths});
    pGame.frames(1);
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::seconds(5),
                                   [&] { return !state->threads.empty(); });
  }
};

TEST(MyPhotosPlay, ADropIsMadeReadyOffTheLoopWhileItKeepsDrawingAndTheNextDropWaitsItsTurn) {
  GameWorld game;
  speakEnglish(game);
  openMyPhotos(game);
  const fs::path photos = photosFolder(game);
  for (const char* name : {"cat.png", "rex.png", "owl.png"}) writePlainPhoto(photos / name);
  const HeldStage held;
  ASSERT_TRUE(held.dropWhileHeld(game, {photos / "cat.png", photos / "rex.png"}));
  game.frames(10);  // the loop turns while the first photo is held
  EXPECT_EQ(game.toastText(), "Adding to My photos: 2…") << "the grown-up sees it is working";
  game.world().pushInput(engine::FileDropEvent{{(photos / "owl.png").string()}});
  game.frames(3);
  EXPECT_EQ(game.toastText(), "Adding to My photos: 1…");
  EXPECT_EQ(held.started(), 1u) << "one photo at a time, the others wait";
  std::string error;
  const PackCatalogue catalogue(game.installed(), game.dataFolder());
  EXPECT_TRUE(catalogue.list(error).empty()) << "no row before its pictures are made";
  EXPECT_TRUE(S_PhotoDropScript::getInstance()->isImporting());

  held.release();
  game.framesUntilImported();
  const auto levels = catalogue.list(error);
  ASSERT_EQ(levels.size(), 3u) << error;
  EXPECT_EQ(levels[0].name, "cat");
  EXPECT_EQ(levels[1].name, "rex");
  EXPECT_EQ(levels[2].name, "owl") << "the second drop comes after the first";
  EXPECT_EQ(shownLevels(game), (std::vector<int32_t>{1, 2, 3}));
  // the first drop's toast shows alone, or with the second's when it is added before it shows
  EXPECT_TRUE(game.toastText().ends_with("Added to My photos: 1")) << game.toastText();
  ASSERT_EQ(held.started(), 3u);
  for (const std::thread::id thread : held.state->threads)
    EXPECT_NE(thread, std::this_thread::get_id()) << "a picture was made on the loop's thread";
}

TEST(MyPhotosPlay, AScreenBuiltAgainForOneDropStillSaysTheNextOneIsBeingAdded) {
  GameWorld game;
  speakEnglish(game);
  openMyPhotos(game);
  const fs::path photos = photosFolder(game);
  for (const char* name : {"cat.png", "owl.png"}) writePlainPhoto(photos / name);
  HeldStage held;
  held.onlyName = "owl.png";
  ASSERT_TRUE(held.dropWhileHeld(game, {photos / "cat.png"}));
  game.world().pushInput(engine::FileDropEvent{{(photos / "owl.png").string()}});
  // the cat is added and the screen built again while the owl is held
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (shownLevels(game).empty() && std::chrono::steady_clock::now() < giveUp) {
    game.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  game.frames(2);
  ASSERT_EQ(shownLevels(game), (std::vector<int32_t>{1}));
  EXPECT_EQ(game.toastText(), "Added to My photos: 1\nAdding to My photos: 1…");

  held.release();
  game.framesUntilImported();
  EXPECT_EQ(shownLevels(game), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(game.toastText(), "Added to My photos: 1") << "nothing is left to add";
}

TEST(MyPhotosPlay, QuittingWhileADropIsAddedLeavesNoFileTheCatalogueDoesNotName) {
  GameWorld game;
  openMyPhotos(game);
  const fs::path photos = photosFolder(game);
  for (const char* name : {"cat.png", "rex.png"}) writePlainPhoto(photos / name, 1200, 1600);
  const HeldStage held;
  ASSERT_TRUE(held.dropWhileHeld(game, {photos / "cat.png", photos / "rex.png"}));
  // the game closes while the first photo is being made
  std::thread releaser([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    held.release();
  });
  game.restart();
  releaser.join();
  game.frames(3);

  std::string error;
  EXPECT_TRUE(PackCatalogue(game.installed(), game.dataFolder()).list(error).empty()) << error;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(game.dataFolder(), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string path = entry.path().string();
    EXPECT_EQ(path.find("own"), std::string::npos) << path << " is left behind";
  }
}

TEST(MyPhotosPlay, AnAddedPhotoPlaysAndClearsAndOneDroppedDuringPlayComesNext) {
  GameWorld game;
  openMyPhotos(game);
  const fs::path photos = photosFolder(game);
  writePlainPhoto(photos / "cat.png");
  writePlainPhoto(photos / "rex.png");
  game.world().pushInput(engine::FileDropEvent{{(photos / "cat.png").string()}});
  game.framesUntilImported();

  game.tap("/Canvas/ViewNewest");  // the marker lies over level 1
  ASSERT_TRUE(game.onScene("SceneGameObject"));
  auto& puzzle = *game.object("/SceneGameObject")->getComponent<SceneGameScript>();
  EXPECT_EQ(puzzle.getViewPieceUse().size(), 9u) << "the first own level is 3 x 3";
  // a photo dropped while the only one is played becomes its next level
  game.world().pushInput(engine::FileDropEvent{{(photos / "rex.png").string()}});
  game.framesUntilImported();
  ASSERT_TRUE(game.onScene("SceneGameObject"));
  game.tap("/Canvas/Button (1)");  // the development button puts every piece home
  game.tap("/Canvas/" + std::string(SceneGameScript::kGroupImageName) + "/" +
           puzzle.getViewPieceUse()[0]->gameObject().name());
  game.wait(1.0f);
  EXPECT_TRUE(puzzle.checkIsAllCorrect());
  EXPECT_EQ(Data::SingletonData::getInstance().PPreferencesUser->getMaxLevelNo(7), 1);
  game.tap("/Canvas/ButtonNext");
  ASSERT_TRUE(game.onScene("SceneGameObject"));
  EXPECT_EQ(Data::SceneParameter::getInstance().P_TblPuzzleCol->getCurrent()->EngName, "rex");

  game.restart();
  EXPECT_EQ(Data::SingletonData::getInstance().PPreferencesUser->getMaxLevelNo(7), 1)
      << "the photos set's level is kept like any other";
}

TEST(MyPhotosPlay, MoreThanSixtyPhotosAreAllReachedByThePages) {
  GameWorld game;
  game.load("SceneMenu");  // installs the catalogue
  const fs::path photo = photosFolder(game) / "photo.png";
  writePlainPhoto(photo);
  std::string error;
  const std::vector<fs::path> many(66, photo);
  ASSERT_EQ(PackCatalogue(game.installed(), game.dataFolder())
                .add(EnumCategory::MyPhotos, std::nullopt, many, error)
                .size(),
            66u)
      << error;
  Data::SingletonData::getInstance().PPreferencesUser->setMaxLevelNo(7, 20);  // level 21 next
  openMyPhotos(game, false);

  const auto* pager = game.object("/Canvas/GroupPages")->getComponent<ViewThumbPagerScript>();
  EXPECT_EQ(pager->pageCount(), 5);
  EXPECT_EQ(game.text("/Canvas/GroupPages/TextPage"), "2 / 5") << "opens on the next level's page";
  EXPECT_TRUE(game.has("/Canvas/ViewNewest"));
  std::set<int32_t> seen;
  game.tap("/Canvas/GroupPages/ButtonPagePrevious");
  EXPECT_FALSE(game.has("/Canvas/GroupPages/ButtonPagePrevious")) << "no page before the first";
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(game.text("/Canvas/GroupPages/TextPage"), std::to_string(page) + " / 5");
    const std::vector<int32_t> shown = shownLevels(game);
    EXPECT_EQ(shown.size(), page < 5 ? 16u : 2u);
    seen.insert(shown.begin(), shown.end());
    if (page < 5) game.tap("/Canvas/GroupPages/ButtonPageNext");
  }
  EXPECT_FALSE(game.has("/Canvas/GroupPages/ButtonPageNext")) << "no page after the last";
  EXPECT_EQ(seen.size(), 66u);
  EXPECT_EQ(*seen.rbegin(), 66);
}

TEST(MyPhotosPlay, TheGrownUpsListTakesAPhotoOutOnlyAfterTheQuestionIsAnswered) {
  GameWorld game;
  speakEnglish(game);
  game.load("SceneMenu");
  const fs::path photos = photosFolder(game);
  std::vector<fs::path> files;
  for (const char* name : {"ann.png", "ben.png", "cat.png"}) {
    writePlainPhoto(photos / name);
    files.push_back(photos / name);
  }
  std::string error;
  const PackCatalogue catalogue(game.installed(), game.dataFolder());
  ASSERT_EQ(catalogue.add(EnumCategory::MyPhotos, std::nullopt, files, error).size(), 3u);
  game.load(SceneMyPhotosScript::kSceneName);
  const std::string ben = "/Canvas/GroupPhotos/" + SceneMyPhotosScript::photoName(2);
  const std::string dialog = "/Canvas/PanelYesNo/GroupBack";

  game.tap(ben);
  ASSERT_TRUE(game.has(dialog));
  EXPECT_EQ(game.text(dialog + "/ImageFrame/TextTitle"), "Take “ben” out of My photos?");
  game.tap(dialog + "/ImageFrame/ButtonNo");
  EXPECT_FALSE(game.has(dialog));
  EXPECT_EQ(catalogue.list(error).size(), 3u) << "keeping it changes nothing";

  game.tap(ben);
  game.tap(dialog + "/ImageFrame/ButtonYes");
  const auto left = catalogue.list(error);
  ASSERT_EQ(left.size(), 2u) << error;
  EXPECT_EQ(left[0].name, "ann");
  EXPECT_EQ(left[1].name, "cat");
  EXPECT_EQ(left[1].levelNo, 2) << "the later photo moved up";
  EXPECT_FALSE(fs::exists(game.dataFolder() / "gfx/MyPhotos/own/ben.jpg"));
  EXPECT_TRUE(game.has("/Canvas/GroupPhotos/" + SceneMyPhotosScript::photoName(2)));
  EXPECT_FALSE(game.has("/Canvas/GroupPhotos/" + SceneMyPhotosScript::photoName(3)));
  game.tap("/Canvas/ButtonReturn");
  EXPECT_TRUE(game.onScene(SceneGrownUpsScript::kObjectName)) << "back to the grown-ups' corner";
}

// The photos set's screen as the child sees it, in level order: each photo's name, with "*"
// when it shows as cleared and "#" when it is still locked.
std::string shownProgress(GameWorld& pGame) {
  std::string out;
  engine::GameObject* group = pGame.object(kThumbs);
  for (std::size_t i = 0; group && i < group->childCount(); ++i) {
    if (!group->child(i)->activeSelf()) continue;
    const auto* thumb = group->child(i)->getComponent<ViewThumbScript>();
    const char* mark = "";
    if (thumb->getIsShowClearedBadge())
      mark = "*";
    else if (thumb->getIsShowLockImage())
      mark = "#";
    out += (out.empty() ? "" : " ") + thumb->P_TblPuzzleData->EngName + mark;
  }
  return out;
}

// A photo taken out at or below the highest cleared level once let the photo moving into its
// place count as cleared, and a photo added after the last one was taken out.
TEST(MyPhotosPlay, TakingAPhotoOutKeepsTheClearedPhotosClearedAndTheNextOneToPlay) {
  struct Case {
    const char* what;
    int photos;   // the first of ann, ben, cat, dan
    int cleared;  // the set's highest cleared level
    int removed;
    const char* shown;  // after the removal, with "eve" added at the end
  };
  const Case cases[] = {
      {"below the cleared level", 4, 3, 2, "ann* cat* dan eve#"},
      {"at the cleared level", 4, 3, 3, "ann* ben* dan eve#"},
      {"the next one to play", 4, 2, 3, "ann* ben* dan eve#"},
      {"above the next one", 4, 1, 4, "ann* ben cat# eve#"},
      {"the last photo, all cleared", 4, 4, 4, "ann* ben* cat* eve"},
      {"the only photo, cleared", 1, 1, 1, "eve"},
      {"none cleared", 4, 0, 1, "ben cat# dan# eve#"},
  };
  const char* names[] = {"ann", "ben", "cat", "dan", "eve"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld game;
    game.load("SceneMenu");
    const fs::path photos = photosFolder(game);
    std::vector<fs::path> files;
    for (const char* name : names)
      writePlainPhoto(files.emplace_back(photos / (name + std::string(".png"))));
    std::string error;
    const PackCatalogue catalogue(game.installed(), game.dataFolder());
    ASSERT_EQ(catalogue
                  .add(EnumCategory::MyPhotos, std::nullopt,
                       {files.begin(), files.begin() + c.photos}, error)
                  .size(),
              static_cast<std::size_t>(c.photos))
        << error;
    auto& progress = *Data::SingletonData::getInstance().PPreferencesUser;
    progress.setMaxLevelNo(7, c.cleared);
    progress.saveCXMaxLevelNoByCategoryID(7);

    game.load(SceneMyPhotosScript::kSceneName);
    game.tap("/Canvas/GroupPhotos/" + SceneMyPhotosScript::photoName(c.removed));
    game.tap("/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes");
    ASSERT_EQ(catalogue.list(error).size(), static_cast<std::size_t>(c.photos - 1)) << error;
    ASSERT_EQ(catalogue.add(EnumCategory::MyPhotos, std::nullopt, {files.back()}, error).size(),
              1u);
    openMyPhotos(game);
    EXPECT_EQ(shownProgress(game), c.shown);
    game.restart();
    openMyPhotos(game);
    EXPECT_EQ(shownProgress(game), c.shown) << "after a restart";
  }
}

TEST(MyPhotosPlay, AnOldCatalogueGainsTheSetAndKeepsThePhotosOfTheBuiltInSets) {
  GameWorld game;
  game.load("SceneMenu");
  const fs::path photo = photosFolder(game) / "Our Cat.png";
  writePlainPhoto(photo);
  std::string error;
  ASSERT_EQ(PackCatalogue(game.installed(), game.dataFolder())
                .add(EnumCategory::Cute, std::nullopt, {photo}, error)
                .size(),
            1u)
      << error;
  // as a release before the photos set left it
  sqlite_test::execSql(game.installed(),
                       "DELETE FROM tblCategory WHERE _id = 7; PRAGMA user_version = 10401;");

  game.restart();
  openMyPhotos(game);
  EXPECT_EQ(game.toastText(), "");
  EXPECT_TRUE(game.has("/Canvas/" + std::string(SceneMapDetailScript::kTextEmptyPhotosName)));
  const auto kept = PackCatalogue(game.installed(), game.dataFolder()).list(error);
  ASSERT_EQ(kept.size(), 1u) << error;
  EXPECT_EQ(kept[0].category, EnumCategory::Cute);
  EXPECT_EQ(kept[0].name, "Our Cat");
}

}  // namespace
}  // namespace Assets::Scripts::AView
