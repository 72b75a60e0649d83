// The process-wide selection: one instance, fields that keep what the scenes put there,
// and the picture path of the selected puzzle.
#include "game/data/SceneParameter.h"

#include <gtest/gtest.h>

#include "library/log/CLog.h"

namespace {

using Assets::Scripts::AView::Data::SceneParameter;
using Assets::Scripts::AView::Enum::EnumCategory;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblCategoryData;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleCol;
using Assets::Scripts::AView::Sqlite::dbPuzzle::TblPuzzleData;

TEST(SceneParameterTest, OneInstanceKeepsTheSelection) {
  SceneParameter& first = SceneParameter::getInstance();
  EXPECT_EQ(first.PEnumCategory_Selected, EnumCategory::None);
  EXPECT_EQ(first.P_TblPuzzleCol, nullptr);

  auto col = std::make_shared<TblPuzzleCol>();
  auto puzzle = std::make_shared<TblPuzzleData>();
  puzzle->ImagePath = "Antelope.jpg";
  col->add(puzzle);
  auto category = std::make_shared<TblCategoryData>();
  category->FolderPath = "gfx/Africa/";
  first.PEnumCategory_Selected = EnumCategory::Africa;
  first.P_TblCategoryData_Selected = category;
  first.P_TblPuzzleCol = col;
  first.P_TblPuzzleData_Selected = col->getCurrent();

  SceneParameter& again = SceneParameter::getInstance();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.PEnumCategory_Selected, EnumCategory::Africa);
  EXPECT_EQ(again.P_TblPuzzleData_Selected.get(), puzzle.get());  // the list's own record
  EXPECT_EQ(again.getFullFilePathWithoutExtName(), "gfx/Africa/Antelope");

  // Cleared, nothing is chosen again (and the next test finds the selection as at start).
  again.clear();
  EXPECT_EQ(first.PEnumCategory_Selected, EnumCategory::None);
  EXPECT_EQ(first.P_TblCategoryData_Selected, nullptr);
  EXPECT_EQ(first.P_TblPuzzleCol, nullptr);
  EXPECT_EQ(first.P_TblPuzzleData_Selected, nullptr);
}

TEST(SceneParameterTest, PicturePathNeedsBothSelections) {
  Assets::Scripts::CUtility::CLogCapture log;
  SceneParameter& selection = SceneParameter::getInstance();
  selection.P_TblCategoryData_Selected = nullptr;
  EXPECT_EQ(selection.getFullFilePathWithoutExtName(), "");
  EXPECT_EQ(log.out().size(), 1u);
  selection.clear();
}

}  // namespace
