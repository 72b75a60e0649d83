// Own levels in a copy of the fixture catalogue: added after the built-in levels with rising
// grids and free thumbnail places, all or nothing on a refusal (or, for a drop, each usable
// photo), listed, and removed with the later ones moving down; built-in rows never change.
// Photos staged for an add leave no file behind it.
#include "game/pack/PackCatalogue.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/resources/PictureCodec.h"
#include "engine/resources/PictureHeader.h"
#include "engine/support/TempDir.h"
#include "game/pack/PackPicture.h"
#include "game/pack/PhotoPages.h"
#include "game/support/PlainPhoto.h"
#include "library/log/CFileUtil.h"
#include "sqlite/SqliteTestSupport.h"

namespace Assets::Scripts::AView {
namespace {

namespace fs = std::filesystem;
using Enum::EnumCategory;

// Drives the catalogue's stage, add, remove and list against a private copy of the database, and
// compares the returned values, the rows and the picture files, which must agree. Rows whose
// ImagePath starts with own/ are the added ones, so the opposite filter gives the built-in rows to
// compare before and after a change. An add prepares its photos in a staging folder and then
// places a picture and a thumbnail in the set's own folder; a remove undoes both. The last test
// kills a child process in the middle of such changes and checks that the next change clears what
// it left.
class PackCatalogueTest : public ::testing::Test {
 protected:
  PackCatalogueTest() {
    // The members are built before this body runs, so the catalogue already holds its path when
    // the database is copied there; constructing a PackCatalogue must therefore not need the file.
    fs::copy_file(fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db", db());
    game_test::writePlainPhoto(photos.path() / "My Cat.png", 600, 800);
    game_test::writePlainPhoto(photos.path() / "dog.png", 1000, 700);
    // The name says JPEG and the content is text, so only a check of the bytes can refuse it.
    std::ofstream(photos.path() / "notes.jpg") << "not a picture";
  }
  fs::path db() const { return data.path() / "dbPuzzle.db"; }
  fs::path photo(const char* name) const { return photos.path() / name; }

  // Every row of the catalogue, as text, for before-and-after comparisons.
  std::string dumpRows(const char* where) const {
    // The condition is pasted into the statement as it stands: "1" selects every row. The fixed
    // order makes two dumps comparable as plain strings, wherever SQLite stored the rows.
    return sqlite_test::execSql(db(), std::string("SELECT * FROM tblPuzzle WHERE ") + where +
                                          " ORDER BY CategoryID, LevelNo");
  }

  // The order matters: catalogue is initialised from data.path(), so data has to be declared, and
  // thus built, first.
  engine::test::TempDir data, photos;
  PackCatalogue catalogue{db(), data.path()};
};

TEST_F(PackCatalogueTest, AddsPhotosAsTheNextLevelsWithTheirPictures) {
  // No own level exists yet, so the unfiltered dump holds just the built-in rows.
  const std::string builtIn = dumpRows("1");
  std::string error;
  const auto added = catalogue.add(EnumCategory::Africa, std::nullopt,
                                   {photo("My Cat.png"), photo("dog.png")}, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].levelNo, 4);  // the fixture's Africa has three levels
  EXPECT_EQ(added[1].levelNo, 5);
  EXPECT_EQ(added[0].name, "My Cat");
  // The file name loses the space that the level name keeps, and the PNG photo is stored as a
  // JPEG.
  EXPECT_EQ(added[0].imagePath, "own/MyCat.jpg");
  EXPECT_EQ(added[0].mode, 33);
  for (const PackLevel& l : added) {
    const fs::path image = data.path() / "gfx/Africa" / l.imagePath;
    // Preparing the stored file again runs the checks a new photo gets, so an empty, damaged or
    // undersized picture would show here.
    EXPECT_EQ(PackPicture::prepare(image).error, "") << image;
    fs::path thumb = image;
    // The thumbnail lies beside its picture with _s added to the stem: own/MyCat.jpg goes with
    // own/MyCat_s.jpg.
    thumb.replace_filename(image.stem().string() + "_s.jpg");
    EXPECT_TRUE(fs::is_regular_file(thumb)) << thumb;
  }
  EXPECT_EQ(dumpRows("ImagePath NOT LIKE 'own/%'"), builtIn) << "built-in rows untouched";

  const auto listed = catalogue.list(error);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, "dog");
  // The list is read back from the catalogue, so an equal place shows that the thumbnail position
  // was stored and not just returned.
  EXPECT_EQ(listed[1].thumbPx, added[1].thumbPx);

  // the same photo again gets a file of its own and continues the rising grids
  const auto more = catalogue.add(EnumCategory::Africa, std::nullopt, {photo("dog.png")}, error);
  ASSERT_EQ(more.size(), 1u);
  EXPECT_EQ(more[0].imagePath, "own/dog2.jpg");
  // Two levels after the one with 33 the mode is only 34, so the grid does not rise by a full step
  // with each level.
  EXPECT_EQ(more[0].mode, 34);
  // A mode given by the caller is used as it is, in place of the rising one.
  const auto chosen = catalogue.add(EnumCategory::Cute, 45, {photo("dog.png")}, error);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].mode, 45);
}

TEST_F(PackCatalogueTest, ThumbnailPlacesNeverOverlap) {
  std::vector<std::pair<int32_t, int32_t>> taken = {{20, 100}, {180, 100}, {340, 100}};
  int placed = 0;
  // Each place found goes into taken, so the next call has to avoid it too; the loop ends when the
  // function returns no place.
  while (auto place = PackCatalogue::freeThumbPlace(taken)) {
    const auto [x, y] = *place;
    EXPECT_GE(x, 0);
    EXPECT_LE(x + PackPicture::kThumbWidth, 480);
    EXPECT_LE(y + PackPicture::kThumbHeight, 800);
    for (const auto& [tx, ty] : taken) {
      // Two rectangles are apart when one ends at or before the other's start, across or down. The
      // <= lets edges meet without counting as an overlap.
      const bool apart = x + PackPicture::kThumbWidth <= tx || tx + PackPicture::kThumbWidth <= x ||
                         y + PackPicture::kThumbHeight <= ty || ty + PackPicture::kThumbHeight <= y;
      EXPECT_TRUE(apart) << x << "," << y << " touches " << tx << "," << ty;
    }
    taken.push_back(*place);
    // Stops the test if places never run out, for instance because taken is ignored; the loop
    // would otherwise not end.
    ASSERT_LT(++placed, 100);
  }
  EXPECT_GT(placed, 3);
}

TEST_F(PackCatalogueTest, ARefusalAddsNothing) {
  const std::string before = dumpRows("1");
  std::string error;
  // The usable photo comes first, so the refusal of the second must also keep the first one's row
  // and pictures out.
  EXPECT_TRUE(
      catalogue
          .add(EnumCategory::Asia, std::nullopt, {photo("My Cat.png"), photo("notes.jpg")}, error)
          .empty());
  EXPECT_NE(error.find("is not a JPEG or PNG picture; nothing was added"), std::string::npos)
      << error;
  EXPECT_FALSE(fs::exists(data.path() / "gfx/Asia/own/MyCat.jpg"));

  // fill Europe until no place is left: the batch that does not fit is refused whole
  std::vector<fs::path> many(40, photo("dog.png"));
  EXPECT_TRUE(catalogue.add(EnumCategory::Europe, std::nullopt, many, error).empty());
  EXPECT_NE(error.find("Europe has no free place for another thumbnail"), std::string::npos)
      << error;
  // One comparison covers both refused batches, since neither may leave a row.
  EXPECT_EQ(dumpRows("1"), before);
  // Not even the folder may remain, although every photo in this batch is usable and only the room
  // ran out.
  EXPECT_FALSE(fs::exists(data.path() / "gfx/Europe/own"));

  // SQLite by default creates a database that is not there, so a wrong path has to be reported
  // instead of yielding an empty catalogue.
  PackCatalogue missing(data.path() / "none.db", data.path());
  EXPECT_TRUE(missing.add(EnumCategory::Asia, std::nullopt, {photo("dog.png")}, error).empty());
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

TEST_F(PackCatalogueTest, StagedFilesNeverOutliveTheirAddAndOnesAKilledImportLeftAreSwept) {
  const fs::path staging = data.path() / PackCatalogue::kStagingFolder;
  const auto stagedFiles = [&staging] {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code a staging folder that does not exist reads as an empty list instead of
    // throwing. The names are sorted because directory order is unspecified.
    for (const auto& entry : fs::directory_iterator(staging, ec))
      out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  const PackCatalogue::StagedPhoto cat = catalogue.stage(photo("My Cat.png"));
  ASSERT_EQ(cat.error, "");
  // The staged picture already has the puzzle width, so the scaling is done by stage, before add
  // is called.
  EXPECT_EQ(engine::readPictureHeader(*CUtility::CFileUtil::readAll(cat.picture.string())).width,
            PackPicture::kWidth);
  const PackCatalogue::StagedPhoto notes = catalogue.stage(photo("notes.jpg"));
  EXPECT_NE(notes.error.find("is not a JPEG or PNG picture"), std::string::npos) << notes.error;
  // A refused photo still gives a StagedPhoto, with a reason and empty paths, so it can be passed
  // to add along with the good ones.
  EXPECT_TRUE(notes.picture.empty() && notes.thumb.empty());
  EXPECT_EQ(stagedFiles().size(), 2u) << "a picture and a thumbnail";

  // refused whole: nothing added, nothing staged is kept
  auto outcome = catalogue.add(EnumCategory::Asia, std::nullopt, {cat, notes},
                               PackCatalogue::Policy::AllOrNone);
  EXPECT_NE(outcome.error, "");
  // The files of the usable photo go as well: once passed to add, staged files are its to place or
  // delete, whatever the outcome.
  EXPECT_EQ(stagedFiles(), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(data.path() / "gfx/Asia/own"));

  // an import killed a day ago left two files; one under way in another process now, one
  std::ofstream(staging / "old.jpg") << "left by a killed import";
  // Only the write time tells the two leftovers apart: the file aged 25 hours is swept, the one
  // just written stays because its writer may still need it.
  fs::last_write_time(staging / "old.jpg",
                      fs::file_time_type::clock::now() - std::chrono::hours(25));
  std::ofstream(staging / "now.jpg") << "being written";
  outcome = catalogue.add(EnumCategory::Asia, std::nullopt, {catalogue.stage(photo("dog.png"))},
                          PackCatalogue::Policy::EachUsable);
  ASSERT_EQ(outcome.added.size(), 1u) << outcome.error;
  EXPECT_TRUE(fs::exists(data.path() / "gfx/Asia" / outcome.added[0].imagePath));
  EXPECT_EQ(stagedFiles(), std::vector<std::string>{"now.jpg"});
}

TEST_F(PackCatalogueTest, RemovesOnlyOwnLevelsAndClosesTheGap) {
  std::string error;
  // The three photos become levels 4, 5 and 6 with the files MyCat, dog and dog2; removing 4 moves
  // the other two to 4 and 5.
  ASSERT_EQ(catalogue
                .add(EnumCategory::Africa, std::nullopt,
                     {photo("My Cat.png"), photo("dog.png"), photo("dog.png")}, error)
                .size(),
            3u);
  const std::string builtIn = dumpRows("ImagePath NOT LIKE 'own/%'");
  EXPECT_TRUE(catalogue.remove(EnumCategory::Africa, 4, error)) << error;
  EXPECT_FALSE(fs::exists(data.path() / "gfx/Africa/own/MyCat.jpg"));
  EXPECT_FALSE(fs::exists(data.path() / "gfx/Africa/own/MyCat_s.jpg"));
  const auto left = catalogue.list(error);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].levelNo, 4);
  // Only the level number moves down; the picture keeps the file name it was given when added.
  EXPECT_EQ(left[0].imagePath, "own/dog.jpg");
  EXPECT_EQ(left[1].levelNo, 5);

  // Two different refusals: level 2 is among the three built-in ones, and level 9 lies past the
  // last level, now 5.
  EXPECT_FALSE(catalogue.remove(EnumCategory::Africa, 2, error));
  EXPECT_NE(error.find("level 2 of Africa is one of the game's own"), std::string::npos) << error;
  EXPECT_FALSE(catalogue.remove(EnumCategory::Africa, 9, error));
  EXPECT_NE(error.find("there is no level 9 of Africa"), std::string::npos) << error;
  EXPECT_EQ(dumpRows("ImagePath NOT LIKE 'own/%'"), builtIn);
}

// A drop of photos on the window: what cannot be used is left out and named, the rest added.
TEST_F(PackCatalogueTest, EachUsablePhotoOfABatchIsAddedAndTheOthersAreNamed) {
  fs::create_directory(photos.path() / "Holiday");
  const std::string builtIn = dumpRows("ImagePath NOT LIKE 'own/%'");
  const auto outcome =
      catalogue.add(EnumCategory::MyPhotos, std::nullopt,
                    {photo("My Cat.png"), photo("notes.jpg"), photo("Holiday"), photo("dog.png")},
                    PackCatalogue::Policy::EachUsable);
  EXPECT_EQ(outcome.error, "");
  ASSERT_EQ(outcome.added.size(), 2u);
  EXPECT_EQ(outcome.added[0].levelNo, 1) << "the photos set starts empty";
  // Refused photos use up no number: the first and fourth of the batch become levels 1 and 2.
  EXPECT_EQ(outcome.added[1].levelNo, 2);
  EXPECT_EQ(outcome.added[1].name, "dog");
  ASSERT_EQ(outcome.refused.size(), 2u);
  EXPECT_EQ(outcome.refused[0].file, photo("notes.jpg"));
  EXPECT_NE(outcome.refused[0].why.find("is not a JPEG or PNG picture"), std::string::npos);
  EXPECT_EQ(outcome.refused[1].file, photo("Holiday"));
  EXPECT_NE(outcome.refused[1].why.find("is a folder"), std::string::npos);
  EXPECT_TRUE(fs::exists(data.path() / "gfx/MyPhotos/own/dog_s.jpg"));
  EXPECT_EQ(dumpRows("ImagePath NOT LIKE 'own/%'"), builtIn);

  // With EachUsable a batch of nothing but refusals is no failure: error stays empty and the
  // reasons are in refused.
  const auto none = catalogue.add(EnumCategory::MyPhotos, std::nullopt, {photo("notes.jpg")},
                                  PackCatalogue::Policy::EachUsable);
  EXPECT_TRUE(none.added.empty());
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.refused.size(), 1u);
  std::string error;
  EXPECT_EQ(catalogue.list(error).size(), 2u) << "a batch of refusals writes nothing";
}

// The photos set has no room limit: its thumbnails fill pages of the PhotoPages grid, and a
// removal moves every later photo to the place of its new level.
TEST_F(PackCatalogueTest, ThePhotosSetFillsPagesWithoutLimitAndClosesGapsInPlace) {
  std::string error;
  // Four full pages and two photos on a fifth. With 16 to a page, as the check of level 17
  // implies, that is 66 photos.
  const std::vector<fs::path> many(PhotoPages::kPerPage * 4 + 2, photo("dog.png"));
  const auto added = catalogue.add(EnumCategory::MyPhotos, std::nullopt, many, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(added.size(), many.size());
  for (const PackLevel& l : added) {
    // The place follows from the level number alone, which is why a removal has to rewrite the
    // places of all later levels.
    EXPECT_EQ(std::pair(l.thumbPx, l.thumbPy), PhotoPages::place(l.levelNo)) << l.levelNo;
  }
  EXPECT_EQ(std::pair(added[16].thumbPx, added[16].thumbPy), std::pair(19, 96))
      << "level 17 opens the second page at its first place";
  EXPECT_EQ(added.back().mode, 45);

  ASSERT_TRUE(catalogue.remove(EnumCategory::MyPhotos, 1, error)) << error;
  const auto left = catalogue.list(error);
  ASSERT_EQ(left.size(), many.size() - 1);
  for (const PackLevel& l : left) {
    EXPECT_EQ(std::pair(l.thumbPx, l.thumbPy), PhotoPages::place(l.levelNo)) << l.levelNo;
  }
  // The former level 2 is now level 1, at that level's place but still with its own file.
  EXPECT_EQ(left[0].imagePath, "own/dog2.jpg");
}

// The own pictures on disk that no catalogue row names.
std::vector<std::string> unnamedPictures(const fs::path& pDataFolder, const std::string& pRows) {
  std::vector<std::string> out;
  // A set without an own folder counts as having no pictures.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(pDataFolder / "gfx/Africa/own", ec)) {
    const std::string name = entry.path().filename().string();
    // The slash and the bar, which ends a column in the dump, make this match whole names only.
    // Thumbnails are looked up the same way, so a row must name its _s.jpg file too.
    if (pRows.find("own/" + name + "|") == std::string::npos) out.push_back(name);
  }
  return out;
}

// A kill between writing the pictures and committing their rows, or between deleting the
// rows and the pictures, once left pictures that nothing would ever remove.
TEST_F(PackCatalogueTest, PicturesAKilledChangeLeftBehindAreSweptByTheNextOne) {
  const fs::path own = data.path() / "gfx/Africa/own";
  fs::create_directories(own);
  // A finished picture and thumbnail without a row, and a half-written file under the name the
  // coming add will use.
  for (const char* left : {"Ghost.jpg", "Ghost_s.jpg", "MyCat.jpg.part"})
    std::ofstream(own / left) << "left by a killed run";
  std::string error;
  ASSERT_EQ(catalogue.add(EnumCategory::Africa, std::nullopt, {photo("My Cat.png")}, error).size(),
            1u)
      << error;
  EXPECT_EQ(unnamedPictures(data.path(), dumpRows("1")), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(own / "MyCat.jpg"));

  // Different delays let the kill fall at different points of the add and remove cycle.
  for (int delayMs : {5, 40, 120}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test. Each full
      // round adds two levels and removes one, exercising both kinds of change.
      for (;;) {
        std::string why;
        PackCatalogue(db(), data.path())
            .add(EnumCategory::Africa, std::nullopt, {photo("dog.png"), photo("My Cat.png")}, why);
        PackCatalogue(db(), data.path()).remove(EnumCategory::Africa, 5, why);
      }
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    // SIGKILL cannot be caught, so no destructor tidies up. Waiting for the child ensures it has
    // stopped writing before the folder is examined.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // There is no level 99, so the removal is refused, yet it still has to sweep.
    EXPECT_FALSE(catalogue.remove(EnumCategory::Africa, 99, error));  // any change sweeps
    EXPECT_EQ(unnamedPictures(data.path(), dumpRows("1")), std::vector<std::string>{})
        << "after a kill at " << delayMs << " ms";
    // The opposite fault: a row without its picture. Pictures must be in place before their rows
    // are committed, and deleted only after the rows are gone.
    for (const PackLevel& level : catalogue.list(error))
      EXPECT_TRUE(fs::exists(data.path() / "gfx/Africa" / level.imagePath)) << level.imagePath;
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
