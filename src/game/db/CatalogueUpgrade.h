// Brings the player's installed catalogue up to a newer shipped one. Each release stamps its
// catalogue with a version (SQLite's user_version); when the shipped copy's is higher, its
// built-in rows replace the installed ones in one transaction, while the player's own levels
// stay, following the category's new last level. A failure leaves the installed copy whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Assets::Scripts::AView {

class CatalogueUpgrade {
 public:
  enum class Outcome { UpToDate, Upgraded, Failed };
  struct Result {
    Outcome outcome = Outcome::UpToDate;
    std::string error;  // set when Failed
  };

  // The catalogue's version; none when the file cannot be opened as a catalogue.
  static std::optional<int32_t> versionOf(const std::filesystem::path& pDb);

  // When pShipped's version is above pInstalled's: pInstalled's categories and built-in
  // puzzles become pShipped's, its own levels (pictures in "own/") are numbered on after each
  // category's last built-in level, an own thumbnail that a new built-in one covers moves to
  // a free place, and the version becomes pShipped's. Progress is not in the catalogue, so it
  // is kept as it is.
  static Result upgradeWhenNewer(const std::filesystem::path& pInstalled,
                                 const std::filesystem::path& pShipped);

  // The game's start-up rule for the catalogue pDbName in the current world: install it when
  // the copy is missing or empty, else upgrade it when the shipped one is newer (logged
  // either way). True when a non-empty copy is installed afterwards.
  static bool installOrUpgrade(const std::string& pDbName);
};

}  // namespace Assets::Scripts::AView
