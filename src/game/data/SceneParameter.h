// The selection one scene hands to the next: the category chosen on the map, its catalogue
// row, its puzzles with the cursor on the one being played, and the puzzle last touched.
// One instance per process, created on first use and never replaced.
#pragma once

#include <memory>
#include <string>

#include "game/db/TblCategoryData.h"
#include "game/db/TblPuzzleCol.h"
#include "game/db/TblPuzzleData.h"
#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView::Data {

class SceneParameter {
 public:
  static SceneParameter& getInstance();

  Enum::EnumCategory PEnumCategory_Selected = Enum::EnumCategory::None;
  std::shared_ptr<Sqlite::dbPuzzle::TblCategoryData> P_TblCategoryData_Selected;
  std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleCol> P_TblPuzzleCol;
  std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleData> P_TblPuzzleData_Selected;

  // The selected category's FolderPath followed by the selected puzzle's ImagePath without
  // its extension: the picture's resource path. Empty (with a warning) when either is unset.
  std::string getFullFilePathWithoutExtName() const;
  // Forgets the whole selection: nothing chosen, as at start.
  void clear();

 private:
  SceneParameter() = default;

  static SceneParameter* sSceneParameter;
};

}  // namespace Assets::Scripts::AView::Data
