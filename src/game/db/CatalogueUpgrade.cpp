// CatalogueUpgrade: the shipped copy is attached to the installed one, and every change runs
// in one transaction there, so readers see the old catalogue or the new one, never a mix.
#include "game/db/CatalogueUpgrade.h"

#include <system_error>
#include <utility>
#include <vector>

#include "game/db/CatalogueConnection.h"
#include "game/pack/PackCatalogue.h"
#include "sqlite/helper/CSqliteHelper.h"
#include "toolkit/db/USqliteCopyUtil.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::AView {

namespace {

namespace fs = std::filesystem;
using Sqlite::dbPuzzle::CatalogueConnection;
using SqliteUtility::ErrorInfo;
using UUtility::ULog;
using UUtility::USqliteCopyUtil;

// Compares the version stamps of two catalogue files and, when the shipped one is higher, rebuilds
// the installed tables from it. The player's own rows wait in a temporary table while both tables
// are emptied and refilled, then return renumbered, and their thumbnails are moved off occupied
// places. The steps are chained so that the first refusal stops the rest and leads to a rollback.
// The start-up entry point installs a missing copy first, then tries the upgrade and logs its
// outcome.
constexpr const char* kCategoryColumns =
    "_id, FolderPath, ImagePath, ThumbPath, ThumbPx, ThumbPy, EngName, EngDescription, IsLock, "
    "ClearLevelNo";
// Leaves out _id and LevelNo, because built-in rows keep the shipped values of both while own rows
// get new ones.
constexpr const char* kPuzzleColumns =
    "EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID";
constexpr const char* kIsOwn = "ImagePath LIKE 'own/%'";

// Makes an SQL string literal by doubling each single quote, so a folder named it's becomes
// 'it''s' and the path cannot end the literal early.
std::string sqlText(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

struct OwnThumb {
  int64_t id;
  std::pair<int32_t, int32_t> place;
};

// Own thumbnails that a built-in one (or an own one placed before) now covers move to the
// first free place; one with no free place left stays where it was.
bool moveCoveredOwnThumbs(CatalogueConnection& c) {
  ErrorInfo info;
  // Within a category IsOwn sorts 0 before 1, so built-in rows come first and own rows follow by
  // level. When two own thumbnails collide, the one with the lower level therefore keeps its
  // place.
  auto rows = c.helper->query("SELECT _id, CategoryID, ThumbPx, ThumbPy, " + std::string(kIsOwn) +
                                  " AS IsOwn FROM tblPuzzle ORDER BY CategoryID, IsOwn, LevelNo",
                              info);
  if (!rows || info) {
    c.error = info.value_or("cannot read the thumbnails");
    return false;
  }
  std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> builtIn;
  std::vector<std::pair<int32_t, OwnThumb>> own;
  while (rows->isRead()) {
    const int32_t category = rows->getInt("CategoryID");
    const std::pair<int32_t, int32_t> place{rows->getInt("ThumbPx"), rows->getInt("ThumbPy")};
    if (rows->getInt("IsOwn") != 0) {
      own.push_back({category, {rows->getLong("_id"), place}});
    } else {
      // Rows arrive grouped by category, so comparing with the last group is enough to know when a
      // new one starts.
      if (builtIn.empty() || builtIn.back().first != category) builtIn.push_back({category, {}});
      builtIn.back().second.push_back(place);
    }
  }
  // Releases the finished query before the updates below write to the same table.
  rows.reset();
  for (auto& [category, taken] : builtIn) {
    for (auto& [ownCategory, thumb] : own) {
      // Only categories with at least one built-in puzzle have a group here, so own thumbnails in
      // other categories are not checked.
      if (ownCategory != category) continue;
      if (!PackCatalogue::isFreeThumbPlace(thumb.place, taken)) {
        if (const auto free = PackCatalogue::freeThumbPlace(taken)) {
          thumb.place = *free;
          if (!c.run("UPDATE tblPuzzle SET ThumbPx = " + std::to_string(free->first) +
                     ", ThumbPy = " + std::to_string(free->second) +
                     " WHERE _id = " + std::to_string(thumb.id)))
            return false;
        }
      }
      // Added whether it moved or not, so the next own thumbnail also keeps clear of this one.
      taken.push_back(thumb.place);
    }
  }
  return true;
}

// Every step of the upgrade; the caller commits when all succeeded.
bool replaceBuiltInRows(CatalogueConnection& c, int32_t shippedVersion) {
  const std::string puzzle = kPuzzleColumns;
  const std::string category = kCategoryColumns;
  // Own rows must be copied out before the deletes, and the categories refilled before own rows
  // return, since rows whose category is no longer there are dropped. If the shipped category ends
  // at level 12, own levels 11 and 12 come back as 13 and 14. Thumbnails are checked once all rows
  // are in place. The version is stamped inside the same transaction, so a rollback also restores
  // the old number and the next start tries again.
  return c.run("CREATE TEMP TABLE ownRows AS SELECT " + puzzle +
               ", LevelNo FROM main.tblPuzzle WHERE " + kIsOwn) &&
         c.run("DELETE FROM main.tblPuzzle") && c.run("DELETE FROM main.tblCategory") &&
         c.run("INSERT INTO main.tblCategory (" + category + ") SELECT " + category +
               " FROM shipped.tblCategory") &&
         c.run("INSERT INTO main.tblPuzzle (_id, " + puzzle + ", LevelNo) SELECT _id, " + puzzle +
               ", LevelNo FROM shipped.tblPuzzle") &&
         // own levels after the category's last built-in one, in their old order
         c.run("INSERT INTO main.tblPuzzle (" + puzzle + ", LevelNo) SELECT " + puzzle +
               ", IFNULL((SELECT MAX(s.LevelNo) FROM shipped.tblPuzzle s"
               " WHERE s.CategoryID = o.CategoryID), 0)"
               " + ROW_NUMBER() OVER (PARTITION BY o.CategoryID ORDER BY o.LevelNo)"
               " FROM temp.ownRows o WHERE o.CategoryID IN (SELECT _id FROM main.tblCategory)") &&
         c.run("DROP TABLE temp.ownRows") && moveCoveredOwnThumbs(c) &&
         c.run("PRAGMA main.user_version = " + std::to_string(shippedVersion));
}

}  // namespace

std::optional<int32_t> CatalogueUpgrade::versionOf(const fs::path& pDb) {
  CatalogueConnection c(pDb);
  if (!c.error.empty()) return std::nullopt;
  ErrorInfo info;
  auto rows = c.helper->query("PRAGMA user_version", info);
  if (!rows || info || !rows->isRead()) return std::nullopt;
  return rows->getInt("user_version");
}

CatalogueUpgrade::Result CatalogueUpgrade::upgradeWhenNewer(const fs::path& pInstalled,
                                                            const fs::path& pShipped) {
  const std::optional<int32_t> installed = versionOf(pInstalled);
  const std::optional<int32_t> shipped = versionOf(pShipped);
  if (!installed || !shipped) {
    return {Outcome::Failed,
            "cannot read the version of '" + (installed ? pShipped : pInstalled).string() + "'"};
  }
  // Equal or lower shipped versions change nothing: installed 5 with shipped 4 stays at 5, and the
  // default result reports it as up to date.
  if (*shipped <= *installed) return {};

  CatalogueConnection c(pInstalled);
  if (!c.error.empty()) return {Outcome::Failed, c.error};
  if (!c.run("ATTACH DATABASE " + sqlText(pShipped.string()) + " AS shipped"))
    return {Outcome::Failed, c.error};
  // IMMEDIATE takes the write lock at once, so a competing writer makes the upgrade fail here,
  // before any row has changed.
  if (!c.run("BEGIN IMMEDIATE")) return {Outcome::Failed, c.error};
  if (!replaceBuiltInRows(c, *shipped) || !c.run("COMMIT")) {
    // Copied before the rollback, which would overwrite the text if it were refused too.
    const std::string why = c.error;
    c.run("ROLLBACK");
    return {Outcome::Failed, why};
  }
  return {Outcome::Upgraded, {}};
}

bool CatalogueUpgrade::installOrUpgrade(const std::string& pDbName) {
  if (!USqliteCopyUtil::installWhenMissingOrEmpty(pDbName)) return false;
  const fs::path shipped = USqliteCopyUtil::getSourcePath(pDbName);
  std::error_code ec;
  if (!fs::is_regular_file(shipped, ec)) return true;  // nothing shipped to compare with
  const fs::path installed = USqliteCopyUtil::getInstalledPath(pDbName);
  const Result result = upgradeWhenNewer(installed, shipped);
  if (result.outcome == Outcome::Upgraded) {
    ULog::d("CatalogueUpgrade: " + pDbName + " upgraded to version " +
            std::to_string(versionOf(installed).value_or(0)) + "; own levels kept");
  } else if (result.outcome == Outcome::Failed) {
    ULog::e("CatalogueUpgrade", "[Error] CatalogueUpgrade: " + pDbName + " was not upgraded (" +
                                    result.error + "); the installed copy is kept as it was");
  }
  // A failed upgrade still returns true, because the installed copy remains usable by the game.
  return true;
}

}  // namespace Assets::Scripts::AView
