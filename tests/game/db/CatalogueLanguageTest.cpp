// The built-in catalogue speaks every language: each puzzle's name and description, which the
// introduction dialog shows, is a key of all four language tables with a real translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/db/TblPuzzleDAL.h"
#include "library/mml/CMml2HashReader.h"
#include "sqlite/SqliteTestSupport.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace {

using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleDAL;
using Assets::Scripts::CUtility::CEnumLanguage;
using Assets::Scripts::CUtility::CMml2HashReader;
using Assets::Scripts::SqliteUtility::CSqliteHelper;
using Assets::Scripts::SqliteUtility::ErrorInfo;
using Assets::Scripts::UUtility::S_LanguageScript;

// Reads a whole language table from the source tree into a reader. Binary mode keeps the bytes as
// they are on each platform. A file that cannot be opened raises no error here: its text is simply
// empty.
CMml2HashReader table(CEnumLanguage pLanguage) {
  std::ifstream in(std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets/" +
                       S_LanguageScript::getResourcePath(pLanguage) + ".mml2",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return CMml2HashReader(text.str());
}

TEST(CatalogueLanguage, EveryPuzzleNameAndDescriptionIsTranslatedInEachTable) {
  sqlite_test::TempFolder folder;
  const std::string path = folder.file("dbPuzzle.db");
  // The test opens a copy in its own temporary folder, so the built database stays untouched for
  // other tests.
  std::filesystem::copy_file(std::string(ANIMAL_SWAP_BINARY_DIR) + "/assets/dbPuzzle.db", path);
  ErrorInfo error;
  CSqliteHelper helper(sqlite_test::connectString(path), false, "", error);
  TblPuzzleDAL puzzles(helper);
  std::vector<std::string> texts;
  for (int64_t category = 1; category <= 6; ++category) {
    const auto levels = puzzles.search_by_CategoryID(category);
    for (const auto& puzzle : *levels) {
      texts.push_back(puzzle->EngName);
      texts.push_back(puzzle->EngDescription);
    }
  }
  // Each puzzle gives two texts, so 60 puzzles make 120. Without this check an empty catalogue
  // would pass, since the loops below would have nothing to look at.
  ASSERT_EQ(texts.size(), 120u) << "the built-in catalogue's 60 puzzles";

  struct Case {
    CEnumLanguage language;
    bool translated;  // English maps each text to itself
  };
  for (const Case& c :
       {Case{CEnumLanguage::English, false}, Case{CEnumLanguage::ChineseTraditional, true},
        Case{CEnumLanguage::ChineseSimplified, true}, Case{CEnumLanguage::Japanese, true}}) {
    const CMml2HashReader language = table(c.language);
    for (const std::string& text : texts) {
      const auto value = language.getString(text);
      // A missing key ends the test at once, because the value is dereferenced below. The later
      // checks only record a failure, so one run can list several untranslated texts.
      ASSERT_TRUE(value) << S_LanguageScript::getResourcePath(c.language) << ": " << text;
      if (c.translated) {
        EXPECT_FALSE(value->empty()) << text;
        // A value equal to its key counts as untranslated, so a name deliberately kept in English
        // would fail in these three tables.
        EXPECT_NE(*value, text) << text << " is left in English";
      } else {
        EXPECT_EQ(*value, text);
      }
    }
  }
}

}  // namespace
