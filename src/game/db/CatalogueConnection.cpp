// Opening a catalogue file that exists, and running statements with the refusal kept as text.
#include "game/db/CatalogueConnection.h"

#include <system_error>

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

using SqliteUtility::CSqliteHelper;
using SqliteUtility::ErrorInfo;

// Opens a private connection and turns each refusal into text in the error member. Check that
// member after construction: for a missing file the helper stays null, and running a statement
// would dereference it.
CatalogueConnection::CatalogueConnection(const std::filesystem::path& pDb) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pDb, ec)) {
    error = "the catalogue '" + pDb.string() + "' does not exist";
    return;
  }
  ErrorInfo info;
  helper = std::make_unique<CSqliteHelper>(CSqliteHelper::ConnectStringPrefix + pDb.string(), false,
                                           "", info);
  if (info || !helper->isOpen())
    error = "cannot open the catalogue '" + pDb.string() + "': " + info.value_or("");
}

bool CatalogueConnection::run(const std::string& pSql) {
  ErrorInfo info;
  // A negative count or an error text alone means failure. A later success does not clear the
  // error, so go by the return value.
  if (helper->executeNonQuery(pSql, info) < 0 || info) {
    error = "the catalogue refused a change: " + info.value_or(pSql);
    return false;
  }
  return true;
}

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
