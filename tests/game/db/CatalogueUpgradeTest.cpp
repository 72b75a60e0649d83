// The installed catalogue meets a newer shipped one: built-in rows are replaced (a puzzle
// gained, one changed), own levels stay after the new last level with their thumbnails moved
// off the new ones; an equal or older shipped copy changes nothing; a failure keeps the old
// copy whole. A catalogue from before the photos set gains it.
#include "game/db/CatalogueUpgrade.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/support/TempDir.h"
#include "game/pack/PackCatalogue.h"
#include "game/support/PlainPhoto.h"
#include "sqlite/SqliteTestSupport.h"

namespace Assets::Scripts::AView {
namespace {

namespace fs = std::filesystem;
using Outcome = CatalogueUpgrade::Outcome;

using sqlite_test::execSql;

class CatalogueUpgradeTest : public ::testing::Test {
 protected:
  CatalogueUpgradeTest() {
    const fs::path fixture = fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db";
    fs::copy_file(fixture, installed());
    fs::copy_file(fixture, shipped());
    // the player added two photos to Cute (levels 1-3 are the game's)
    execSql(
        installed(),
        "PRAGMA user_version = 7;"
        "INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy,"
        " HintTimes, Mode, CategoryID, LevelNo) VALUES"
        " ('Our Cat', '', 'own/OurCat.jpg', 'own/OurCat_s.jpg', 8, 236, 3, 44, 5, 4),"
        " ('Rex', '', 'own/Rex.jpg', 'own/Rex_s.jpg', 112, 236, 3, 33, 5, 5);");
  }
  fs::path installed() const { return folder.path() / "installed.db"; }
  fs::path shipped() const { return folder.path() / "shipped.db"; }
  std::string puzzles(const fs::path& db) const {
    return execSql(db,
                   "SELECT CategoryID, LevelNo, EngName, ImagePath, ThumbPx, ThumbPy, Mode FROM "
                   "tblPuzzle ORDER BY CategoryID, LevelNo");
  }
  // The next release: Cute gains a hamster where the player's first photo sits, and the
  // kitten's text is corrected.
  void shipNewerRelease() {
    execSql(
        shipped(),
        "PRAGMA user_version = 8;"
        "UPDATE tblPuzzle SET EngDescription = 'A kitten chases yarn.' WHERE EngName = 'Kitten';"
        "INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy,"
        " HintTimes, Mode, CategoryID, LevelNo) VALUES"
        " ('Hamster', 'Hamsters store food.', 'Hamster.jpg', 'Hamster_s.jpg',"
        " 8, 236, 3, 34, 5, 4);");
  }
  engine::test::TempDir folder;
};

TEST_F(CatalogueUpgradeTest, ANewerReleaseBringsItsPuzzlesAndKeepsOwnLevels) {
  shipNewerRelease();
  const CatalogueUpgrade::Result result =
      CatalogueUpgrade::upgradeWhenNewer(installed(), shipped());
  ASSERT_EQ(result.outcome, Outcome::Upgraded) << result.error;
  EXPECT_EQ(CatalogueUpgrade::versionOf(installed()), 8);

  EXPECT_EQ(execSql(installed(), "SELECT EngDescription FROM tblPuzzle WHERE EngName = 'Kitten'"),
            "A kitten chases yarn.\n");
  const std::string cute =
      execSql(installed(),
              "SELECT LevelNo, EngName, Mode FROM tblPuzzle WHERE CategoryID = 5 ORDER BY LevelNo");
  EXPECT_EQ(cute, "1|Kitten|33\n2|Bunny|34\n3|Puppy|45\n4|Hamster|34\n5|Our Cat|44\n6|Rex|33\n");
  // every other category is the shipped one, row for row
  const std::string others =
      "SELECT CategoryID, LevelNo, EngName, EngDescription, ImagePath, ThumbPx, ThumbPy "
      "FROM tblPuzzle WHERE CategoryID <> 5 ORDER BY CategoryID, LevelNo";
  EXPECT_EQ(execSql(installed(), others), execSql(shipped(), others));

  // no two thumbnails of Cute touch: the own ones made way for the hamster
  std::istringstream thumbs(
      execSql(installed(), "SELECT ThumbPx, ThumbPy FROM tblPuzzle WHERE CategoryID = 5"));
  std::vector<std::pair<int32_t, int32_t>> placed;
  for (std::string line; std::getline(thumbs, line);) {
    const std::pair<int32_t, int32_t> place{std::stoi(line),
                                            std::stoi(line.substr(line.find('|') + 1))};
    EXPECT_TRUE(PackCatalogue::isFreeThumbPlace(place, placed)) << line;
    placed.push_back(place);
  }
  EXPECT_EQ(placed.size(), 6u);
}

// A player of a release before the photos set: the upgrade brings the set, the photos they
// added to Cute stay there, and the new set takes photos at once.
TEST_F(CatalogueUpgradeTest, ACatalogueFromBeforeThePhotosSetGainsItAndKeepsOwnLevels) {
  execSql(installed(), "DELETE FROM tblCategory WHERE EngName = 'MyPhotos';");
  execSql(shipped(), "PRAGMA user_version = 8;");
  ASSERT_EQ(CatalogueUpgrade::upgradeWhenNewer(installed(), shipped()).outcome, Outcome::Upgraded);
  EXPECT_EQ(
      execSql(installed(), "SELECT _id, FolderPath FROM tblCategory WHERE EngName = 'MyPhotos'"),
      "7|gfx/MyPhotos/\n");
  EXPECT_EQ(execSql(installed(),
                    "SELECT LevelNo, EngName FROM tblPuzzle WHERE CategoryID = 5"
                    " AND ImagePath LIKE 'own/%' ORDER BY LevelNo"),
            "4|Our Cat\n5|Rex\n");

  const fs::path photo = folder.path() / "Our Dog.png";
  game_test::writePlainPhoto(photo);
  std::string error;
  const auto added = PackCatalogue(installed(), folder.path())
                         .add(Enum::EnumCategory::MyPhotos, std::nullopt, {photo}, error);
  ASSERT_EQ(added.size(), 1u) << error;
  EXPECT_EQ(added[0].levelNo, 1);
}

TEST_F(CatalogueUpgradeTest, AnEqualOrOlderReleaseChangesNothing) {
  for (const char* version : {"7", "6"}) {
    execSql(shipped(), std::string("PRAGMA user_version = ") + version +
                           "; UPDATE tblPuzzle SET EngName = 'Old' WHERE EngName = 'Kitten';");
    const std::string before = puzzles(installed());
    EXPECT_EQ(CatalogueUpgrade::upgradeWhenNewer(installed(), shipped()).outcome, Outcome::UpToDate)
        << version;
    EXPECT_EQ(puzzles(installed()), before) << version;
    EXPECT_EQ(CatalogueUpgrade::versionOf(installed()), 7);
  }
}

TEST_F(CatalogueUpgradeTest, AFailedUpgradeKeepsTheOldCopyWhole) {
  struct Case {
    const char* name;
    std::string breakShipped;
  } cases[] = {
      // the categories go in, then the puzzles cannot be read
      {"no puzzle table", "ALTER TABLE tblPuzzle RENAME TO tblOther;"},
      // the shipped puzzles collide with each other on (CategoryID, LevelNo)
      {"two puzzles on one level",
       "DROP INDEX ixPuzzleCategoryLevel; UPDATE tblPuzzle SET LevelNo = 1 WHERE CategoryID = 1;"},
  };
  for (const Case& c : cases) {
    fs::remove(shipped());
    fs::copy_file(fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db", shipped());
    shipNewerRelease();
    execSql(shipped(), c.breakShipped);
    const std::string before =
        puzzles(installed()) + execSql(installed(), "SELECT * FROM tblCategory");
    const CatalogueUpgrade::Result result =
        CatalogueUpgrade::upgradeWhenNewer(installed(), shipped());
    EXPECT_EQ(result.outcome, Outcome::Failed) << c.name;
    EXPECT_FALSE(result.error.empty()) << c.name;
    EXPECT_EQ(puzzles(installed()) + execSql(installed(), "SELECT * FROM tblCategory"), before)
        << c.name;
    EXPECT_EQ(CatalogueUpgrade::versionOf(installed()), 7) << c.name;
  }
  EXPECT_EQ(CatalogueUpgrade::upgradeWhenNewer(installed(), folder.path() / "none.db").outcome,
            Outcome::Failed);
}

}  // namespace
}  // namespace Assets::Scripts::AView
