// Taking a cleared photo out while its progress and the catalogue, two files, change one after
// the other: a kill at any moment never counts a photo the child never played as cleared, and
// a removal given up leaves the progress as it was. (The levels a child sees after a removal
// are held by the photos set's end-to-end test.)
#include "game/pack/OwnLevelRemoval.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "game/pack/PackCatalogue.h"
#include "game/pref/PreferencesUser.h"
#include "toolkit/support/TestWorld.h"

namespace Assets::Scripts::AView {
namespace {

namespace fs = std::filesystem;
using Enum::EnumCategory;
constexpr int32_t kMyPhotos = static_cast<int32_t>(EnumCategory::MyPhotos);

// A data folder whose "My photos" holds ann (cleared) and ben (the next to play).
class OwnLevelRemovalTest : public ::testing::Test {
 protected:
  OwnLevelRemovalTest() {
    fs::copy_file(fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db", db());
    const fs::path picture = fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets/gfx/Africa/Elephant.jpg";
    std::vector<fs::path> photos;
    for (const char* name : {"ann.jpg", "ben.jpg"})
      fs::copy_file(picture, photos.emplace_back(fs::path(host.path(name))));
    std::string error;
    EXPECT_EQ(catalogue.add(EnumCategory::MyPhotos, std::nullopt, photos, error).size(), 2u)
        << error;
    Pref::PreferencesUser progress;
    progress.setDefaultValueAndSave();
    progress.setMaxLevelNo(kMyPhotos, 1);
    progress.saveCXMaxLevelNoByCategoryID(kMyPhotos);
  }
  fs::path db() const { return host.dataFolder() / "dbPuzzle.db"; }
  // What a later start finds: the photos in level order and the set's cleared level.
  std::pair<std::vector<std::string>, int32_t> stored() {
    host.reopen();
    std::vector<std::string> names;
    std::string error;
    for (const PackLevel& level : catalogue.list(error)) names.push_back(level.name);
    Pref::PreferencesUser progress;
    progress.loadFromPreferences();
    return {names, progress.getMaxLevelNo(kMyPhotos)};
  }

  toolkit_test::TestWorld host;
  PackCatalogue catalogue{db(), host.dataFolder()};
};

// The catalogue's rollback journal lives from its first changed row to its commit; the
// progress write in between takes milliseconds, as every flush is synced.
TEST_F(OwnLevelRemovalTest, AKillAtAnyMomentNeverCountsThePhotoNeverPlayedAsCleared) {
  const fs::path journal = db().string() + "-journal";
  for (const bool untilCommitted : {false, true}) {
    SCOPED_TRACE(untilCommitted ? "killed once the catalogue committed" : "killed mid-change");
    host.reopen();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::WorldConfig config;
      config.dataFolder = host.dataFolder();
      engine::World game(config);  // the game, in a process of its own
      Pref::PreferencesUser progress;
      progress.loadFromPreferences();
      std::string error;
      removeOwnLevel(catalogue, progress, EnumCategory::MyPhotos, 1, error);
      for (;;) pause();
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool changing = false;
    while (std::chrono::steady_clock::now() < giveUp) {
      const bool open = fs::exists(journal);
      if (open && !untilCommitted) break;
      if (changing && !open) break;
      changing = changing || open;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(changing || !untilCommitted) << "the removal never changed the catalogue";

    const auto [names, cleared] = stored();
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(names.back(), "ben");
    EXPECT_LT(cleared, static_cast<int32_t>(names.size())) << "ben counts as cleared";
    if (untilCommitted) {
      EXPECT_EQ(names, std::vector<std::string>{"ben"});
    }
  }
}

TEST_F(OwnLevelRemovalTest, ARemovalGivenUpLeavesTheProgressAsItWas) {
  struct Case {
    const char* what;
    EnumCategory category;
    int32_t level;
    bool isStoreUsable;
  };
  const Case cases[] = {
      {"no such level", EnumCategory::MyPhotos, 3, true},
      {"a built-in level", EnumCategory::Cute, 1, true},
      {"the progress cannot be written", EnumCategory::MyPhotos, 1, false},
  };
  const fs::path store = host.dataFolder() / "preferences.sqlite";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.isStoreUsable) {  // a folder where the file should be: the store cannot be opened
      fs::rename(store, host.path("kept.sqlite"));
      fs::create_directory(store);
    }
    host.reopen();
    Pref::PreferencesUser progress;
    progress.loadFromPreferences();
    progress.setMaxLevelNo(kMyPhotos, 1);  // as loaded, when the store could be read
    std::string error;
    EXPECT_FALSE(removeOwnLevel(catalogue, progress, c.category, c.level, error));
    EXPECT_NE(error, "");
    EXPECT_EQ(progress.getMaxLevelNo(kMyPhotos), 1);
    if (!c.isStoreUsable) {
      host.reopen();
      fs::remove(store);
      fs::rename(host.path("kept.sqlite"), store);
    }
    EXPECT_EQ(stored(), std::make_pair(std::vector<std::string>{"ann", "ben"}, 1));
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
