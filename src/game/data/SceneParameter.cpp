// The process-wide selection.
#include "game/data/SceneParameter.h"

#include "library/log/CLog.h"
#include "library/text/CStringUtil.h"

namespace Assets::Scripts::AView::Data {

// Keeps the current selection in one object, created by the first getInstance() call. Building a
// file path needs both a category and a puzzle selected; otherwise it logs a warning and returns
// an empty string. clear() returns to the state with nothing selected.
SceneParameter* SceneParameter::sSceneParameter = nullptr;

SceneParameter& SceneParameter::getInstance() {
  if (sSceneParameter == nullptr) {
    sSceneParameter = new SceneParameter();  // lives until the process ends
  }
  return *sSceneParameter;
}

std::string SceneParameter::getFullFilePathWithoutExtName() const {
  if (!P_TblCategoryData_Selected || !P_TblPuzzleData_Selected) {
    CUtility::CLog::w(
        "[Warnning] SceneParameter.getFullFilePathWithoutExtName: no category or puzzle is "
        "selected");
    return "";
  }
  // No separator is added between the parts, so FolderPath has to bring its own.
  return P_TblCategoryData_Selected->FolderPath +
         CUtility::CStringUtil::getFileNameWithoutExtName(P_TblPuzzleData_Selected->ImagePath);
}

void SceneParameter::clear() {
  PEnumCategory_Selected = Enum::EnumCategory::None;
  P_TblCategoryData_Selected = nullptr;
  P_TblPuzzleCol = nullptr;
  P_TblPuzzleData_Selected = nullptr;
}

}  // namespace Assets::Scripts::AView::Data
