// The player's own puzzles in the installed catalogue: adds photos as a category's next
// levels (pictures saved under the data folder, rows written through the SQLite helper),
// lists them and takes them out again. Every way a photo comes in (`pack add`, a drop on the
// window, a file chooser) goes through add: stage (the slow part, on any thread) makes each
// photo's files in a staging folder, and the add of staged photos moves them in under the
// catalogue's write lock and writes the rows. Own levels are the rows whose pictures live in
// "own/" below the category's folder; built-in rows and their pictures are never touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView {

struct PackLevel {
  Enum::EnumCategory category = Enum::EnumCategory::None;
  int32_t levelNo = 0;
  std::string name;
  int32_t mode = 0;
  std::string imagePath;  // below the category's folder, "own/Cat.jpg"
  int32_t thumbPx = 0;
  int32_t thumbPy = 0;
};

class PackCatalogue {
 public:
  static constexpr const char* kOwnFolder = "own/";
  // Below the data folder: staged files no row names yet.
  static constexpr const char* kStagingFolder = "own-staging/";

  // pDbPath: the installed catalogue; pDataFolder: where the pictures go (the resource root
  // searched before the assets).
  PackCatalogue(std::filesystem::path pDbPath, std::filesystem::path pDataFolder);

  // Every own level, by category and level; none with pError set when the catalogue fails.
  std::vector<PackLevel> list(std::string& pError) const;
  // A file add could not use, and why ("'cat.txt' is not a JPEG or PNG picture").
  struct Refusal {
    std::filesystem::path file;
    std::string why;
  };
  struct AddOutcome {
    std::vector<PackLevel> added;
    std::vector<Refusal> refused;  // left out (EachUsable only)
    std::string error;             // set when nothing was added for a reason of its own
  };
  // A photo made ready for add: its puzzle picture and thumbnail written as complete files
  // in the staging folder, or why it cannot be used (error set, no files).
  struct StagedPhoto {
    std::filesystem::path source;
    std::filesystem::path picture;
    std::filesystem::path thumb;
    std::string error;
  };
  // AllOrNone: one file that cannot be used adds nothing (`pack add`). EachUsable: such files
  // are left out and listed, the others are added (a drop of photos on the window).
  enum class Policy { AllOrNone, EachUsable };

  // Adds the files as the category's next levels. pMode: 33, 34, 44 or 45, or none to rise
  // like the built-in levels. Thumbnails go to a free place of a built-in set's screen, and
  // to the next place of the photos set's pages (PhotoPages).
  AddOutcome add(Enum::EnumCategory pCategory, std::optional<int32_t> pMode,
                 const std::vector<std::filesystem::path>& pFiles, Policy pPolicy) const;
  // Decodes, turns, crops and scales the photo and writes its two files to the staging
  // folder. Touches neither the catalogue nor anything of the game: safe on a worker thread.
  StagedPhoto stage(const std::filesystem::path& pFile) const;
  // The add of photos staged before: their files are moved into the category's folder and
  // the rows written; every staged file is gone afterwards, added or not.
  AddOutcome add(Enum::EnumCategory pCategory, std::optional<int32_t> pMode,
                 const std::vector<StagedPhoto>& pPhotos, Policy pPolicy) const;
  // The same, all or none: the added levels; none with pError set.
  std::vector<PackLevel> add(Enum::EnumCategory pCategory, std::optional<int32_t> pMode,
                             const std::vector<std::filesystem::path>& pFiles,
                             std::string& pError) const;
  // Runs once a removal's rows are changed and before they are committed, under the write
  // lock: a caller keeping something of its own in step with the levels writes it there.
  // False, with its error set, gives the removal up.
  using BeforeCommit = std::function<bool(std::string& pError)>;
  // Takes out one own level; later own levels of the category move down one (in the photos
  // set, to the place of their new level). False with pError set when the level is not an
  // own one.
  bool remove(Enum::EnumCategory pCategory, int32_t pLevelNo, std::string& pError,
              const BeforeCommit& pBeforeCommit = {}) const;

  // The grid of the pOwnIndex-th (from 0) own level of a category: 3x3 twice, 3x4 three
  // times, 4x4 three times, then 4x5, as the built-in levels rise.
  static int32_t risingMode(int pOwnIndex);
  // The first top-left corner, in reading order, where a thumbnail fits on the 480 x 800
  // screen below the title band without touching the taken ones; none when nowhere fits.
  static std::optional<std::pair<int32_t, int32_t>> freeThumbPlace(
      const std::vector<std::pair<int32_t, int32_t>>& pTaken);
  // Whether a thumbnail at pPlace keeps the gap to every taken one.
  static bool isFreeThumbPlace(std::pair<int32_t, int32_t> pPlace,
                               const std::vector<std::pair<int32_t, int32_t>>& pTaken);

 private:
  std::filesystem::path mDbPath;
  std::filesystem::path mDataFolder;
};

}  // namespace Assets::Scripts::AView
