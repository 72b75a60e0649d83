// Own levels in the installed catalogue: placement, grid modes, files and rows.
#include "game/pack/PackCatalogue.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <memory>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/platform/SavedData.h"
#include "engine/ui/DesignLayout.h"
#include "game/db/CatalogueConnection.h"
#include "game/db/TblCategoryDAL.h"
#include "game/db/TblPuzzleDAL.h"
#include "game/enum/PuzzleGridCodes.h"
#include "game/pack/PackPicture.h"
#include "game/pack/PhotoPages.h"
#include "sqlite/helper/CSqliteHelper.h"

namespace Assets::Scripts::AView {

namespace {

namespace fs = std::filesystem;
using Sqlite::dbPuzzle::CatalogueConnection;
using Sqlite::dbPuzzle::TblCategoryDAL;
using Sqlite::dbPuzzle::TblPuzzleCol;
using Sqlite::dbPuzzle::TblPuzzleDAL;
using Sqlite::dbPuzzle::TblPuzzleData;
using SqliteUtility::ErrorInfo;
using SqliteUtility::TempString;

// Lists, adds and removes the player's own levels, keeping catalogue rows and picture files in
// step. An add prepares its pictures in a staging folder first, then takes the write lock, plans
// every level, moves the files into place, inserts the rows and commits last. A removal goes the
// other way: the rows change and are committed before the files are deleted. A change killed
// midway therefore leaves files that no row names, which the next add or remove sweeps up.
constexpr int32_t kScreenWidth = engine::kDesignWidth;
constexpr int32_t kTopBand = 96;     // the title above the first row of thumbnails
constexpr int32_t kLowestTop = 548;  // the last row's top; below it sit the buttons
constexpr int32_t kSideMargin = 8;
constexpr int32_t kGap = 8;  // between two thumbnails
constexpr int32_t kScanStep = 2;
constexpr std::size_t kMaxNameLength = 40;

std::string where(Enum::EnumCategory c) {
  return "CategoryID = " + std::to_string(static_cast<int32_t>(c));
}

// An unknown code gets the 3 looks of the table's first entry, in line with
// TblPuzzleData::initialEnums, which plays such a code as 3 x 3.
int32_t hintTimesFor(int32_t mode) {
  const Enum::PuzzleGridCode* grid = Enum::findGridCode(mode);
  return grid ? grid->hintTimes : Enum::kPuzzleGridCodes[0].hintTimes;
}

// A file name made of the photo's name: letters, digits, '-' and '_' only.
std::string fileStem(const fs::path& file) {
  std::string out;
  for (char c : file.stem().string()) {
    // "my cat (1).png" gives "mycat1". The cast is needed because isalnum is undefined for
    // negative char values.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') out += c;
    if (out.size() == kMaxNameLength) break;
  }
  return out.empty() ? "Photo" : out;
}

// The title players see: the photo's name with '_' and '-' as spaces.
std::string title(const fs::path& file) {
  std::string out = file.stem().string().substr(0, kMaxNameLength);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '_' || c == '-'; }, ' ');
  return out;
}

// Relative, inside the data folder: no root, no "..".
bool isInside(const std::string& relative) {
  const fs::path p(relative);
  if (relative.empty() || p.is_absolute()) return false;
  // Whole path steps are compared, so "own/a..b.jpg" passes and "own/../b.jpg" does not.
  return std::none_of(p.begin(), p.end(), [](const fs::path& step) { return step == ".."; });
}

// The catalogue's write lock for one pack change; rolled back unless committed. Pictures are
// written and deleted only while it is held, so a picture no row names while it is held is
// one a killed change left behind.
struct WriteLock {
  // BEGIN IMMEDIATE takes the lock at once, not at the first write, so what is read under it
  // cannot be changed by another writer before this change is written.
  explicit WriteLock(CatalogueConnection& connection)
      : s(connection), held(s.run("BEGIN IMMEDIATE")) {}
  ~WriteLock() {
    if (held) s.run("ROLLBACK");
  }
  bool commit() {
    // After a failed COMMIT held stays true, so the destructor still rolls back.
    if (!held || !s.run("COMMIT")) return false;
    held = false;
    return true;
  }
  // Must be declared before held: members are initialised in declaration order, and held's
  // initialiser runs a statement through s.
  CatalogueConnection& s;
  bool held;
};

// Deletes the files in every category's own folder that no row names (pictures of a change
// killed before its rows were committed, or after they were deleted, and half-written
// temporaries). Runs under the write lock.
void sweepOrphans(CatalogueConnection& s, const fs::path& dataFolder) {
  ErrorInfo info;
  // The LEFT JOIN also returns categories without puzzles, so a folder whose last row is gone is
  // still swept.
  auto rows = s.helper->query(
      "SELECT c.FolderPath AS Folder, p.ImagePath AS Image, p.ThumbPath AS Thumb "
      "FROM tblCategory c LEFT JOIN tblPuzzle p ON p.CategoryID = c._id",
      info);
  // Without the rows every file would look unnamed, so a failed query deletes nothing.
  if (!rows || info) return;
  std::set<fs::path> folders, named;
  while (rows->isRead()) {
    const std::string folder = rows->getString("Folder");
    if (!isInside(folder)) continue;
    folders.insert(dataFolder / folder / PackCatalogue::kOwnFolder);
    for (const char* column : {"Image", "Thumb"}) {
      const std::string file = rows->getString(column);
      if (isInside(file)) named.insert((dataFolder / folder / file).lexically_normal());
    }
  }
  rows.reset();
  std::error_code ec;
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.is_regular_file(ec) && !named.count(entry.path().lexically_normal()))
        fs::remove(entry.path(), ec);
    }
  }
}

// Deletes staged files left by an import that was killed; a day is far longer than any
// import takes, so another process's import under way keeps its files.
void sweepStaleStaging(const fs::path& stagingFolder) {
  std::error_code ec;
  // Staging happens before the write lock is taken, so holding the lock says nothing about who
  // still needs these files; only their age does.
  const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& entry : fs::directory_iterator(stagingFolder, ec)) {
    if (entry.is_regular_file(ec) && entry.last_write_time(ec) < dayAgo)
      fs::remove(entry.path(), ec);
  }
}

// The rows the selection finds, through the table's own reader; none (with `error` set) when
// the catalogue cannot be read.
std::shared_ptr<TblPuzzleCol> puzzles(CatalogueConnection& s, const std::string& selection,
                                      const std::string& orderBy, std::string& error) {
  // The error slot is shared, so an older failure left in it would be taken for this query's.
  TempString::SqlErrorInfo.reset();
  auto rows = TblPuzzleDAL(*s.helper).searchCol(selection, orderBy);
  if (TempString::SqlErrorInfo) {
    error = "cannot read the catalogue: " + *TempString::SqlErrorInfo;
    return nullptr;
  }
  return rows;
}

// A missing category row and an empty, absolute or ".." path end alike: s.error is set and the
// result is empty. Callers test s.error, not the returned string.
std::string categoryFolder(CatalogueConnection& s, Enum::EnumCategory c) {
  const auto category = TblCategoryDAL(*s.helper).getByAutoID(static_cast<int32_t>(c));
  const std::string folder = category ? category->FolderPath : "";
  if (!isInside(folder)) {
    s.error = "the catalogue has no usable folder for " + Enum::toString(c);
    return {};
  }
  return folder;
}

}  // namespace

// Only stores the paths; list, add and remove each open a connection of their own.
PackCatalogue::PackCatalogue(fs::path pDbPath, fs::path pDataFolder)
    : mDbPath(std::move(pDbPath)), mDataFolder(std::move(pDataFolder)) {}

// i counts the own levels already before this one: 0 and 1 give code 33, 2 to 4 give 34, 5 to 7
// give 44, and 8 onwards 45. The indices rely on the code table running from smallest to largest
// grid.
int32_t PackCatalogue::risingMode(int i) {
  const int grid = i < 2 ? 0 : i < 5 ? 1 : i < 8 ? 2 : 3;
  return Enum::kPuzzleGridCodes[grid].code;
}

bool PackCatalogue::isFreeThumbPlace(std::pair<int32_t, int32_t> place,
                                     const std::vector<std::pair<int32_t, int32_t>>& taken) {
  const int32_t w = PackPicture::kThumbWidth, h = PackPicture::kThumbHeight;
  const int32_t x = place.first, y = place.second;
  return std::all_of(taken.begin(), taken.end(), [&](const std::pair<int32_t, int32_t>& t) {
    // Two thumbnails are far enough apart when one of the four sides clears the other by kGap; a
    // distance of exactly 8 counts as free. With nothing taken, any place is free.
    return x + w + kGap <= t.first || t.first + w + kGap <= x || y + h + kGap <= t.second ||
           t.second + h + kGap <= y;
  });
}

std::optional<std::pair<int32_t, int32_t>> PackCatalogue::freeThumbPlace(
    const std::vector<std::pair<int32_t, int32_t>>& taken) {
  const int32_t w = PackPicture::kThumbWidth;
  // Scans row by row from the top and left to right within a row, taking the first place that
  // fits: (8, 96) when nothing is taken.
  for (int32_t y = kTopBand; y <= kLowestTop; y += kScanStep) {
    for (int32_t x = kSideMargin; x <= kScreenWidth - w - kSideMargin; x += kScanStep) {
      if (isFreeThumbPlace({x, y}, taken)) return std::make_pair(x, y);
    }
  }
  return std::nullopt;
}

std::vector<PackLevel> PackCatalogue::list(std::string& pError) const {
  CatalogueConnection s(mDbPath);
  std::vector<PackLevel> out;
  if (!s.error.empty()) {
    pError = s.error;
    return out;
  }
  // The prefix must match kOwnFolder, from which add builds these paths and by which remove
  // recognises an own level.
  const auto rows = puzzles(s, "ImagePath LIKE 'own/%'", "CategoryID, LevelNo", pError);
  if (!rows) return {};
  for (const auto& row : *rows) {
    PackLevel l;
    l.category = static_cast<Enum::EnumCategory>(row->CategoryID);
    l.levelNo = row->LevelNo;
    l.name = row->EngName;
    l.mode = row->Mode;
    l.imagePath = row->ImagePath;
    l.thumbPx = row->ThumbPx;
    l.thumbPy = row->ThumbPy;
    out.push_back(std::move(l));
  }
  return out;
}

std::vector<PackLevel> PackCatalogue::add(Enum::EnumCategory pCategory,
                                          std::optional<int32_t> pMode,
                                          const std::vector<fs::path>& pFiles,
                                          std::string& pError) const {
  AddOutcome outcome = add(pCategory, pMode, pFiles, Policy::AllOrNone);
  // Assigned on success too, so an older message in pError is cleared.
  pError = outcome.error;
  // The move is explicit because a member of a local object is not moved from automatically on
  // return.
  return std::move(outcome.added);
}

// Works without the catalogue or its lock, so decoding and saving hold up no other writer. A
// failure is returned in the photo's error with both paths empty, and the later add decides by its
// policy what that means.
PackCatalogue::StagedPhoto PackCatalogue::stage(const fs::path& pFile) const {
  // Separates equal names within one process: two photos called "cat" in process 4711 become
  // cat-4711-0 and cat-4711-1.
  static std::atomic<unsigned> staged{0};
  StagedPhoto out{pFile, {}, {}, {}};
  PackPicture::Prepared p = PackPicture::prepare(pFile);
  if (!p.error.empty()) {
    out.error = std::move(p.error);
    return out;
  }
  const fs::path folder = mDataFolder / kStagingFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    out.error = "cannot create '" + folder.string() + "': " + ec.message();
    return out;
  }
  // unique between the threads of this process and the processes on the data folder
  const std::string name = fileStem(pFile) + "-" + std::to_string(getpid()) + "-" +
                           std::to_string(staged.fetch_add(1));
  out.picture = folder / (name + ".jpg");
  out.thumb = folder / (name + "_s.jpg");
  if (!PackPicture::saveJpeg(p.picture, out.picture, out.error) ||
      !PackPicture::saveJpeg(p.thumb, out.thumb, out.error)) {
    // If only the thumbnail failed, the picture is already on disk and has to go as well; the
    // cleared paths tell later steps there is nothing to move or delete.
    fs::remove(out.picture, ec);
    out.picture.clear();
    out.thumb.clear();
  }
  return out;
}

PackCatalogue::AddOutcome PackCatalogue::add(Enum::EnumCategory pCategory,
                                             std::optional<int32_t> pMode,
                                             const std::vector<fs::path>& pFiles,
                                             Policy pPolicy) const {
  std::vector<StagedPhoto> photos;
  for (const fs::path& file : pFiles) {
    photos.push_back(stage(file));
    // The failed photo stays last in the list, so the add below finds it and reports its error.
    if (pPolicy == Policy::AllOrNone && !photos.back().error.empty()) break;  // adds nothing
  }
  return add(pCategory, pMode, photos, pPolicy);
}

PackCatalogue::AddOutcome PackCatalogue::add(Enum::EnumCategory pCategory,
                                             std::optional<int32_t> pMode,
                                             const std::vector<StagedPhoto>& pPhotos,
                                             Policy pPolicy) const {
  // Whatever happens, no staged file outlives this add (moved ones are gone already).
  struct DiscardStaged {
    const std::vector<StagedPhoto>& photos;
    ~DiscardStaged() {
      std::error_code ec;
      for (const StagedPhoto& p : photos) {
        if (!p.picture.empty()) fs::remove(p.picture, ec);
        if (!p.thumb.empty()) fs::remove(p.thumb, ec);
      }
    }
  } discardAtEnd{pPhotos};
  AddOutcome out;
  // Leaves out.refused alone, so photos refused before the failure still reach the caller.
  auto fail = [&out](std::string why) {
    out.added.clear();
    out.error = std::move(why);
    return out;
  };
  if (pPhotos.empty()) return fail("no pictures given");
  CatalogueConnection s(mDbPath);
  const std::string folder = s.error.empty() ? categoryFolder(s, pCategory) : "";
  if (!s.error.empty()) return fail(s.error);
  // Declared after s and so destroyed before it: every early return below rolls back while the
  // connection still exists.
  WriteLock lock(s);
  if (!lock.held) return fail(s.error);
  // Has to run before any new picture is moved in, since such a picture has no row yet and would
  // be deleted as an orphan.
  sweepOrphans(s, mDataFolder);
  sweepStaleStaging(mDataFolder / kStagingFolder);

  // What the category holds already: its last level, its own levels, its thumbnails.
  std::string readError;
  const auto rows = puzzles(s, where(pCategory), "", readError);
  if (!rows) return fail(readError);
  // Starting from 0 makes 1 the first level of an empty category.
  int32_t lastLevel = 0;
  int ownCount = 0;
  std::vector<std::pair<int32_t, int32_t>> taken;
  std::set<std::string> usedStems;
  for (const auto& row : *rows) {
    lastLevel = std::max(lastLevel, row->LevelNo);
    // True only when the path starts with kOwnFolder; the game's own levels count towards
    // lastLevel and taken, but not towards ownCount.
    if (row->ImagePath.rfind(kOwnFolder, 0) == 0) {
      ++ownCount;
      usedStems.insert(fs::path(row->ImagePath).stem().string());
    }
    taken.emplace_back(row->ThumbPx, row->ThumbPy);
  }
  // The player's photos get their place from the level number alone, so this category never runs
  // out of places; the others search for a gap.
  const bool paged = pCategory == Enum::EnumCategory::MyPhotos;

  // Every picture and every place first: under AllOrNone a refusal adds nothing.
  std::vector<const StagedPhoto*> pictures;
  std::vector<PackLevel> levels;
  const fs::path ownFolder = mDataFolder / folder / kOwnFolder;
  for (const StagedPhoto& photo : pPhotos) {
    const fs::path& file = photo.source;
    if (!photo.error.empty()) {
      if (pPolicy == Policy::AllOrNone) return fail(photo.error + "; nothing was added");
      out.refused.push_back({file, photo.error});
      continue;
    }
    // Counts accepted photos only, so a refused one leaves no hole in the numbering: with last
    // level 12 and two planned, the next is 15.
    const int32_t levelNo = lastLevel + 1 + static_cast<int32_t>(levels.size());
    const auto place = paged ? std::optional(PhotoPages::place(levelNo)) : freeThumbPlace(taken);
    // A full screen ends the whole add whatever the policy, including photos that had already
    // found a place.
    if (!place) {
      return fail(Enum::toString(pCategory) + " has no free place for another thumbnail (" +
                  std::to_string(ownCount + static_cast<int>(levels.size())) +
                  " own levels there); nothing was added");
    }
    // Keeps the next photo of this same add off the place just given.
    taken.push_back(*place);
    std::string stem = fileStem(file);
    std::error_code ec;
    // Tries cat, then cat2, cat3 and so on, until neither an own level, a photo planned in this
    // add nor a file on disk has the name.
    for (int n = 2; usedStems.count(stem) || fs::exists(ownFolder / (stem + ".jpg"), ec); ++n)
      stem = fileStem(file) + std::to_string(n);
    usedStems.insert(stem);
    PackLevel l;
    l.category = pCategory;
    l.levelNo = levelNo;
    l.name = title(file);
    // With 4 own levels present and no mode given, the first new photo gets index 4 (code 34) and
    // the second index 5 (code 44).
    l.mode = pMode.value_or(risingMode(ownCount + static_cast<int>(levels.size())));
    l.imagePath = std::string(kOwnFolder) + stem + ".jpg";
    l.thumbPx = place->first;
    l.thumbPy = place->second;
    levels.push_back(std::move(l));
    // Grows in step with levels, so the same index finds a level's staged files in the move loop,
    // even when photos in between were refused.
    pictures.push_back(&photo);
  }
  if (levels.empty()) return out;  // every file refused: nothing to write

  std::vector<fs::path> moved;
  auto undo = [&] {
    std::error_code ec;
    for (const fs::path& f : moved) fs::remove(f, ec);
  };
  std::error_code ec;
  fs::create_directories(ownFolder, ec);
  if (ec) return fail("cannot create '" + ownFolder.string() + "': " + ec.message());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const fs::path image = mDataFolder / folder / levels[i].imagePath;
    fs::path thumb = image;
    thumb.replace_filename(image.stem().string() + "_s.jpg");
    for (const auto& [staged, file] :
         {std::pair{&pictures[i]->picture, image}, std::pair{&pictures[i]->thumb, thumb}}) {
      fs::rename(*staged, file, ec);
      if (ec) {
        undo();
        return fail("cannot move '" + staged->string() + "' into place: " + ec.message() +
                    "; nothing was added");
      }
      // Recorded only once the rename has worked, so undo deletes just the files this add put
      // there.
      moved.push_back(file);
    }
  }

  TblPuzzleDAL table(*s.helper);
  for (const PackLevel& l : levels) {
    TblPuzzleData row;
    row.EngName = l.name;
    row.ImagePath = l.imagePath;
    // Must give the name the thumbnail was moved to above: own/cat.jpg becomes own/cat_s.jpg.
    row.ThumbPath = fs::path(l.imagePath).replace_extension().string() + "_s.jpg";
    row.ThumbPx = l.thumbPx;
    row.ThumbPy = l.thumbPy;
    row.HintTimes = hintTimesFor(l.mode);
    row.Mode = l.mode;
    row.CategoryID = static_cast<int32_t>(l.category);
    row.LevelNo = l.levelNo;
    TempString::SqlErrorInfo.reset();
    if (table.insert(row) < 0 || TempString::SqlErrorInfo) {
      // Only the files need undoing by hand; rows inserted so far go with the lock's rollback.
      undo();
      return fail("the catalogue refused a new level: " + TempString::SqlErrorInfo.value_or("") +
                  "; nothing was added");
    }
  }
  // Comes after all the moves, so no other reader of the catalogue sees a new row before its
  // pictures are in place.
  if (!lock.commit()) {
    undo();
    return fail(s.error + "; nothing was added");
  }
  engine::keepSavedData();  // the browser writes its data folder through
  out.added = std::move(levels);
  return out;
}

// Reads the level and all later ones, deletes its row and moves the others down by one: taking out
// 3 of 5 turns 4 into 3 and 5 into 4. The caller's hook then runs, the rows are committed, and
// only afterwards are the files deleted.
bool PackCatalogue::remove(Enum::EnumCategory pCategory, int32_t pLevelNo, std::string& pError,
                           const BeforeCommit& pBeforeCommit) const {
  CatalogueConnection s(mDbPath);
  const std::string folder = s.error.empty() ? categoryFolder(s, pCategory) : "";
  if (!s.error.empty()) {
    pError = s.error;
    return false;
  }
  WriteLock lock(s);
  if (!lock.held) {
    pError = s.error;
    return false;
  }
  sweepOrphans(s, mDataFolder);
  // Ascending order lets each level move into a number just vacated, so no two of them share one
  // on the way.
  const auto rows = puzzles(s, where(pCategory) + " AND LevelNo >= " + std::to_string(pLevelNo),
                            "LevelNo", pError);
  if (!rows) return false;
  const std::string name = "level " + std::to_string(pLevelNo) + " of " + Enum::toString(pCategory);
  std::vector<std::shared_ptr<TblPuzzleData>> later;
  std::string image, thumb;
  bool found = false;
  for (const auto& row : *rows) {
    if (row->LevelNo == pLevelNo) {
      found = true;
      image = row->ImagePath;
      thumb = row->ThumbPath;
    } else {
      later.push_back(row);
    }
  }
  if (!found) {
    pError = "there is no " + name;
    return false;
  }
  // Both paths are checked because both files are deleted at the end.
  if (image.rfind(kOwnFolder, 0) != 0 || !isInside(image) || !isInside(thumb)) {
    pError = name + " is one of the game's own; only added levels can be removed";
    return false;
  }
  bool ok = s.run("DELETE FROM tblPuzzle WHERE " + where(pCategory) +
                  " AND LevelNo = " + std::to_string(pLevelNo));
  TblPuzzleDAL table(*s.helper);
  for (const auto& row : later) {
    --row->LevelNo;
    // Photo places follow the level number and must be worked out again. Other categories keep
    // theirs, and the gap left behind can be found by a later freeThumbPlace.
    if (pCategory == Enum::EnumCategory::MyPhotos)
      std::tie(row->ThumbPx, row->ThumbPy) = PhotoPages::place(row->LevelNo);
    // Once a step has failed, ok stops further updates; an update must change exactly one row to
    // count.
    ok = ok && table.updateByAutoID(*row) == 1;
  }
  if (!ok && s.error.empty())
    s.error = "the catalogue refused a change: " + TempString::SqlErrorInfo.value_or("");
  // Runs last before the commit so that it can still veto: false rolls the rows back, with its
  // reason in s.error. If the commit then fails, the caller has to take back what its hook wrote,
  // as removeOwnLevel does with the progress.
  if (ok && pBeforeCommit) ok = pBeforeCommit(s.error);
  if (!ok || !lock.commit()) {
    pError = s.error;
    return false;
  }
  // A kill before these leaves the two files to the next change's sweep.
  std::error_code ec;
  // Deleting any earlier would let a rollback bring back a row whose pictures are gone.
  fs::remove(mDataFolder / folder / image, ec);
  fs::remove(mDataFolder / folder / thumb, ec);
  engine::keepSavedData();
  return true;
}

}  // namespace Assets::Scripts::AView
