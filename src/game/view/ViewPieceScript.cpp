// The piece behaviour: exchanging pieces, their boxes, the press-drag-release handling with
// tap-then-tap, and the completion step (toasts and the celebration, the level recorded and
// saved, the next category unlocked).
#include "game/view/ViewPieceScript.h"

#include <utility>

#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/pref/SaveFailureNotice.h"
#include "game/pref/UnlockChain.h"
#include "game/scene/SceneGameScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/panel/PanelToastQueueScript.h"

namespace Assets::Scripts::AView {

using Enum::EnumCategory;
using UUtility::ULog;

// Moves a piece with the pointer, settles each release against the board and, once all pieces are
// correct, records the level. A press centres the piece on the pointer and a drag keeps it there;
// the release goes through subProcessPointerUp to releaseHere, where the scene checks for a swap.
// The scene holds the pressed and the picked piece, shared by all pieces, while each piece keeps
// its own ids, rest point and press flags. A piece is correct when its current id equals its
// origin id, which is how setInitial leaves it.
void ViewPieceScript::setInitial(int32_t pRow, int32_t pCol, int32_t pOriginPosID) {
  mRow = pRow;
  mCol = pCol;
  mOriginPosID = pOriginPosID;
  mCurrentPosID = pOriginPosID;
}

void ViewPieceScript::setAlignPos(AlignPos pAlignPos) {
  mAlignPos = pAlignPos;
  slideToAlignPos();
}

void ViewPieceScript::slideToAlignPos() {
  transform().setLocalPosition({mAlignPos.x, mAlignPos.y, 0.0f});
}

// Only the current id and the rest point change hands; origin id, row and column stay, as they say
// which part of the picture the piece shows. The target's point is copied first because the next
// call overwrites it.
void ViewPieceScript::swapViewPiece(ViewPieceScript& pViewPiece_Target) {
  std::swap(mCurrentPosID, pViewPiece_Target.mCurrentPosID);
  const AlignPos targetAlign = pViewPiece_Target.mAlignPos;
  pViewPiece_Target.setAlignPos(mAlignPos);
  setAlignPos(targetAlign);
}

float ViewPieceScript::getCxMin() const {
  return transform().localPosition().x - transform().size().x / 2.0f;
}
float ViewPieceScript::getCxMax() const {
  return transform().localPosition().x + transform().size().x / 2.0f;
}
float ViewPieceScript::getCyMin() const {
  return transform().localPosition().y - transform().size().y / 2.0f;
}
float ViewPieceScript::getCyMax() const {
  return transform().localPosition().y + transform().size().y / 2.0f;
}

void ViewPieceScript::awake() {
  mSingletonData = &Data::SingletonData::getInstance();
  mImagePiece = getComponent<engine::ui::Image>();
}

void ViewPieceScript::start() {
  mImagePiece = getComponent<engine::ui::Image>();
  if (engine::GameObject* controller = world().findIncludingInactive(kSceneGameObjectName))
    mSceneGameScript = controller->getComponent<SceneGameScript>();
  // The rest point is read from where the piece stands now, so a position set before start is kept
  // as its home.
  const engine::Vec3 local = transform().localPosition();
  mAlignPos = {local.x, local.y};
}

void ViewPieceScript::placeCentreAtPointer(const engine::PointerEventData& pBaseEventData) {
  transform().setPosition({pBaseEventData.position.x, pBaseEventData.position.y, 0.0f});
}

void ViewPieceScript::OnPointerDown(engine::PointerEventData& pBaseEventData) {
  ULog::d("OnPointerDown");
  // Marks this press as unsettled. subProcessPointerUp clears the flag, so an OnEndDrag that
  // follows OnPointerUp does not settle the same release twice.
  mIsNeedProcessPointerUp = true;
  mIsDragged = false;
  gameObject().setAsLastSibling();
  placeCentreAtPointer(pBaseEventData);
  if (SceneGameScript* scene = mSceneGameScript.get()) scene->setPressedPiece(this);
}

void ViewPieceScript::OnBeginDrag(engine::PointerEventData& /*pBaseEventData*/) {
  ULog::d("OnBeginDrag");
  mIsDragged = true;
  // A drag cancels a pending tap-then-tap, so the earlier picked piece is not dropped by a later
  // tap.
  if (SceneGameScript* scene = mSceneGameScript.get()) scene->dropPick();
}

void ViewPieceScript::OnDrag(engine::PointerEventData& pBaseEventData) {
  placeCentreAtPointer(pBaseEventData);
}

void ViewPieceScript::OnPointerUp(engine::PointerEventData& /*pBaseEventData*/) {
  ULog::d("OnPointerUp");
  subProcessPointerUp();
}

void ViewPieceScript::OnEndDrag(engine::PointerEventData& /*pBaseEventData*/) {
  ULog::d("OnEndDrag");
  if (mIsNeedProcessPointerUp) subProcessPointerUp();
}

void ViewPieceScript::subProcessPointerUp() {
  SceneGameScript* scene = mSceneGameScript.get();
  // Without a scene there is nothing to swap with, so the piece just returns to its rest point.
  if (!scene) {
    slideToAlignPos();
    mIsNeedProcessPointerUp = false;
    return;
  }
  if (scene->getPressedPiece() == this) scene->setPressedPiece(nullptr);
  const bool isTap = !mIsDragged;
  // Read before releaseHere, so the tests below work with the pick as it was when the finger
  // lifted.
  ViewPieceScript* picked = scene->getPickedPiece();
  if (isTap && picked && picked != this) {
    // Tapping B while A is picked: the press had moved B under the pointer, so B first goes back
    // to its rest point. The pick is then cleared and A is released on that point, as if it had
    // been dragged there.
    slideToAlignPos();
    mIsNeedProcessPointerUp = false;
    scene->dropPick();
    picked->dropAt(mAlignPos);
    return;
  }
  // Comes before the pick is decided, because the release may solve the board, and a solved board
  // takes no new pick.
  releaseHere();
  if (isTap && picked == this) {
    scene->dropPick();
  } else if (isTap && !scene->checkIsAllCorrect()) {
    scene->pickPiece(*this);
  }
  mIsNeedProcessPointerUp = false;
}

void ViewPieceScript::dropAt(AlignPos pAt) {
  transform().setLocalPosition({pAt.x, pAt.y, 0.0f});
  // releaseHere uses the scene without a null check, so each caller has to make sure there is one.
  if (mSceneGameScript) releaseHere();
}

void ViewPieceScript::releaseHere() {
  SceneGameScript* scene = mSceneGameScript.get();
  scene->checkSwap(*this);
  if (scene->checkIsAllCorrect()) {
    UUtility::PanelToastQueueScript* toasts = scene->getPanelToastQueueScript();
    // The celebration first: the animal's name is read, then "Excellent" after it.
    scene->celebrate();
    if (toasts) toasts->toast(kExcellent);
    Data::SceneParameter& selection = Data::SceneParameter::getInstance();
    const auto categoryID = selection.P_TblCategoryData_Selected
                                ? static_cast<int32_t>(selection.P_TblCategoryData_Selected->_id)
                                : 0;
    const auto current =
        selection.P_TblPuzzleCol ? selection.P_TblPuzzleCol->getCurrent() : nullptr;
    // The order matters: the level number and any unlock are set first, so that saveClear writes
    // both, and only then can afterSave report on that save. Without a current puzzle nothing is
    // recorded or saved.
    if (current) mSingletonData->PPreferencesUser->setMaxLevelNo(categoryID, current->LevelNo);
    const std::optional<std::string> message = checkUnlockNextContinent();
    if (current) mSingletonData->PPreferencesUser->saveClear(categoryID);
    if (const std::optional<std::string> notice = Pref::SaveFailureNotice::afterSave();
        notice && toasts)
      toasts->toastLong(*notice);
    // A message means the last level of a category was cleared, so the scene is not sent on to a
    // next puzzle; the all-clear toast can come only on this path.
    if (message) {
      if (toasts) toasts->toastLong(*message);
      if (mSingletonData->PPreferencesUser->checkIsAllClear() && toasts)
        toasts->toast(kAllClear, kAllClearKeepSeconds, kAllClearFadeOutSeconds);
    } else {
      scene->checkAnimateNext();
    }
  }
}

std::optional<EnumCategory> ViewPieceScript::getUnlockedByClearing(EnumCategory pCategory) {
  return Pref::unlockedByClearing(pCategory);
}

std::optional<std::string> ViewPieceScript::getClearMessage(EnumCategory pCategory) {
  if (const std::optional<EnumCategory> next = getUnlockedByClearing(pCategory))
    return Enum::toString(*next) + " is unlock.";
  if (pCategory == EnumCategory::Australia || pCategory == EnumCategory::Europe)
    return "Congratulations! You complete the " + Enum::toString(pCategory) + ".";
  return std::nullopt;
}

std::optional<std::string> ViewPieceScript::checkUnlockNextContinent() {
  Data::SceneParameter& selection = Data::SceneParameter::getInstance();
  if (!selection.P_TblPuzzleCol) return std::nullopt;
  const auto current = selection.P_TblPuzzleCol->getCurrent();
  // Only the level with the collection's highest number completes a category; any other clear
  // yields no message and unlocks nothing.
  if (!current || current->LevelNo != selection.P_TblPuzzleCol->getMaxLevelNo())
    return std::nullopt;
  const EnumCategory category = selection.PEnumCategory_Selected;
  if (const std::optional<EnumCategory> next = getUnlockedByClearing(category)) {
    Pref::PreferencesUser& progress = *mSingletonData->PPreferencesUser;
    progress.setCategoryIsLock(*next, false);
  }
  // Depends on the category alone, not on whether the next one was still locked, so clearing the
  // last level again gives the same message.
  return getClearMessage(category);
}

}  // namespace Assets::Scripts::AView
