// One SQLite connection of its own on a catalogue file, for the code that changes the
// installed catalogue in bulk beside the game's shared connection: the player's own levels
// (PackCatalogue) and the upgrade to a newer shipped copy (CatalogueUpgrade).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sqlite/helper/CSqliteHelper.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

struct CatalogueConnection {
  // Opens pDb, which must exist (a missing file is never made); error set when it cannot.
  explicit CatalogueConnection(const std::filesystem::path& pDb);
  // Runs the statements; false with error set when SQLite refuses them.
  bool run(const std::string& pSql);

  std::unique_ptr<SqliteUtility::CSqliteHelper> helper;
  std::string error;
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
