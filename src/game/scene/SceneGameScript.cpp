// The puzzle scene's controller: the creation step, the first frame, cutting and shuffling,
// the buttons with their refusals, and the drop targeting of released pieces.
#include "game/scene/SceneGameScript.h"

#include <algorithm>
#include <array>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "engine/input/Input.h"
#include "game/ads/S_AdmobScript.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/S_SoundScript.h"
#include "game/board/PuzzleBoard.h"
#include "game/const/ConstV.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/db/CatalogueUpgrade.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/db/TblCategoryDAL.h"
#include "game/db/TblPuzzleDAL.h"
#include "game/enum/EnumPuzzleUtil.h"
#include "game/panel/PanelViewHintScript.h"
#include "game/view/ViewBoardLookScript.h"
#include "game/view/ViewCelebrationScript.h"
#include "game/view/ViewPieceScript.h"
#include "library/math/CRandomUtil.h"
#include "library/text/CStringUtil.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastQueueScript.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesOnlyScript.h"

namespace Assets::Scripts::AView {

using UUtility::UCanvasGetUtil;
using UUtility::ULog;

namespace {

// Runs one puzzle from opening to solved board. The chosen picture is cut into sprites over a
// fixed set of slot pieces, the pieces that got a sprite form the used list, and shuffling, drops,
// hints and the solved check then work on that list. awake() has to run before start(), because it
// fills the list of all pieces and the singleton pointer that cutting relies on. The selection
// shared with other scenes holds the cursor: next and previous move it first, then reload through
// loadCurrentRecord(). A load goes in the order cut, level text, hints, shuffle, since a shuffle
// moves only the pieces the cut has just listed.
constexpr int kShufflePasses = 5;
constexpr const char* kDatabaseName = "dbPuzzle.db";
constexpr const char* kFallbackCategory = "Cute";
constexpr const char* kSpriteHint = "gfx/ui/ButtonHint";
constexpr const char* kSpriteHintResting = "gfx/ui/ButtonHintResting";

Data::SceneParameter& selection() { return Data::SceneParameter::getInstance(); }

// The record under the cursor, or none.
std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleData> currentRecord() {
  // A missing collection and an empty one both give null, so callers need one test before they
  // touch a record.
  auto& col = selection().P_TblPuzzleCol;
  return col && !col->empty() ? col->getCurrent() : nullptr;
}

int32_t selectedCategoryNumber() {
  const auto& category = selection().P_TblCategoryData_Selected;
  return category ? static_cast<int32_t>(category->_id) : 0;
}

// Opened without the category detail scene before it (the program started on this scene):
// the progress is loaded as the menu would, and the next level to play of "Cute" is chosen.
void selectFirstPuzzleWhenNoneChosen(Data::SingletonData& pData) {
  // One missing part of the selection is enough to run the fallback; with all three present
  // nothing is loaded or changed.
  Data::SceneParameter& chosen = selection();
  if (chosen.P_TblPuzzleData_Selected && chosen.P_TblCategoryData_Selected && chosen.P_TblPuzzleCol)
    return;
  ULog::d("SceneGame: no puzzle chosen, opening the next level of Cute");
  // The order matters: the progress must be in memory before getMaxLevelNo() is asked below, and
  // the catalogue must be in place before the category and puzzle lookups.
  pData.checkInitialAllPreference(false);
  pData.loadAllPreference();
  CatalogueUpgrade::installOrUpgrade(kDatabaseName);
  pData.openEarnedLocks();
  auto category = Sqlite::dbPuzzle::SqliteCreateUtil::getInstance_TblCategoryDAL().get_by_EngName(
      kFallbackCategory);
  // Giving up here leaves the selection as it was; loadCutFrom() answers a missing category or
  // puzzle by hiding the board.
  if (!category) return;
  auto puzzles =
      Sqlite::dbPuzzle::SqliteCreateUtil::getInstance_TblPuzzleDAL().search_by_CategoryID(
          category->_id);
  if (!puzzles || puzzles->empty()) return;
  // The selection is written only after both lookups succeeded, so a failed one cannot leave a
  // category without its puzzles.
  chosen.PEnumCategory_Selected = static_cast<Enum::EnumCategory>(category->_id);
  chosen.P_TblCategoryData_Selected = category;
  chosen.P_TblPuzzleCol = puzzles;
  // The level to play next: the first one above the highest cleared, else the last.
  const int32_t cleared =
      pData.PPreferencesUser->getMaxLevelNo(static_cast<int32_t>(category->_id));
  // Relies on the puzzles being in ascending level order. With levels 1, 2, 3 and 1 cleared, level
  // 1 is passed and the walk stops at index 1, level 2; with 3 cleared, the bound stops it at
  // index 2, the last.
  int32_t index = 0;
  while (index + 1 < puzzles->getCount() && (*puzzles)[index]->LevelNo <= cleared) ++index;
  puzzles->setCurrentIndex(index);
  // Taken from the cursor so that both agree: the first cut reads this field, while the level text
  // and the hint count read the record under the cursor.
  chosen.P_TblPuzzleData_Selected = puzzles->getCurrent();
}

}  // namespace

// Looks up the panels and pieces by name once and keeps them for later calls. The uses of these
// handles test them first, so a scene without one of the panels still plays.
void SceneGameScript::awake() {
  mPanelViewHintScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<Panel::PanelViewHintScript>("PanelViewHint");
  mPanelToastScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastScript>("PanelToast");
  mPanelToastQueueScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastQueueScript>(
          "PanelToastQueue");
  mPanelYesOnlyScript =
      UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelYesOnlyScript>("PanelYesOnly");

  engine::GameObject* board = UCanvasGetUtil::getGameObjectFrom_RootCanvas(kGroupImageName);
  // Pairs the fixed slot table with the board's children by name. A slot without an object or
  // piece script is skipped, and getViewPieceByRowCol() then returns null for it.
  for (const BoardSlot& slot : PuzzleBoard::getSlots()) {
    engine::GameObject* object = board ? board->findChild(slot.mName) : nullptr;
    ViewPieceScript* piece = object ? object->getComponent<ViewPieceScript>() : nullptr;
    if (!piece) continue;
    // Row, column and origin id are set once here; the cut finds its piece by the first two, and
    // autoComplete() finds a piece's home by the third.
    piece->setInitial(slot.mRow, slot.mCol, slot.mOriginPosID);
    mCListViewPiece_All.add(piece);
  }
  if (board) mBoardLook = board->getComponent<ViewBoardLookScript>();
  mCelebration = UCanvasGetUtil::getComponentFrom_RootCanvas<ViewCelebrationScript>(
      ViewCelebrationScript::kPanelName);
  mSpriteHint = world().resources().loadSprite(kSpriteHint);
  mSpriteHintResting = world().resources().loadSprite(kSpriteHintResting);
  mSingletonData = &Data::SingletonData::getInstance();
}

// The fallback selection comes first because the cut, the level text and the hint count all read
// it. The shuffle comes after the cut, as before it the used list is empty.
void SceneGameScript::start() {
  selectFirstPuzzleWhenNoneChosen(*mSingletonData);
  // The effects and the voice follow the options also when the game was started on this scene.
  if (const auto& options = mSingletonData->PPreferencesGameOptions) applyAudioOptions(*options);
  loadCutFrom();
  setTextCurrentAndTotal();
  resetHintCountValueAndReflash();
  onClick_ButtonShuffle();
  if (S_AdmobScript* admob = S_AdmobScript::getInstance()) admob->showBanner();
}

void SceneGameScript::update(float /*pDeltaTime*/) {
  // A press that reached no piece (the background, a button) lets go of a picked piece.
  const bool held = world().input().pointerHeld();
  // Acts only in the frame where a press begins: held now, not held in the frame before. A press
  // on a piece must have called setPressedPiece() by then, which keeps the pick alive for the
  // second tap.
  if (held && !mWasPointerHeld && !mIsPressOnPiece) dropPick();
  // The mark outlasts setPressedPiece(nullptr) and ends once the pointer is up, so each new press
  // is judged afresh.
  if (!held) mIsPressOnPiece = false;
  // Stored last, because the test above compares with the previous frame's value.
  mWasPointerHeld = held;
}

// Null ends the press but leaves mIsPressOnPiece set; update() clears that mark.
void SceneGameScript::setPressedPiece(ViewPieceScript* pPiece) {
  mPressedPiece = pPiece;
  if (pPiece) mIsPressOnPiece = true;
}

void SceneGameScript::pickPiece(ViewPieceScript& pPiece) { mPickedPiece = &pPiece; }

void SceneGameScript::dropPick() { mPickedPiece = nullptr; }

ViewPieceScript* SceneGameScript::getLiftedPiece() const {
  return mPressedPiece ? mPressedPiece.get() : mPickedPiece.get();
}

void SceneGameScript::celebrate() {
  const auto record = currentRecord();
  // Without a record the celebration still plays, with an empty name, and nothing is spoken.
  if (mCelebration) mCelebration->play(record ? record->EngName : std::string());
  if (record) UUtility::S_VoiceScript::say(world(), record->EngName);
}

// Call it after the swap, since checkIsPosCorrect() has to judge the new positions.
void SceneGameScript::answerSwap(const ViewPieceScript& pDropped, const ViewPieceScript& pTarget) {
  S_SoundScript::play(Enum::EnumSound::Swap);
  // One swap can bring both pieces home. The flag then keeps the chime to a single play, while
  // each of the two still sparkles.
  bool chimed = false;
  for (const ViewPieceScript* piece : {&pDropped, &pTarget}) {
    if (!piece->checkIsPosCorrect()) continue;
    if (!chimed) S_SoundScript::play(Enum::EnumSound::Chime);
    chimed = true;
    if (mBoardLook) mBoardLook->sparkleAt(*piece);
  }
}

void SceneGameScript::onDestroy() {
  if (S_AdmobScript* admob = S_AdmobScript::getInstance()) admob->hideBanner();
}

UUtility::PanelToastQueueScript* SceneGameScript::getPanelToastQueueScript() const {
  return mPanelToastQueueScript.get();
}

void SceneGameScript::loadCutFrom() {
  const Data::SceneParameter& chosen = selection();
  if (!chosen.P_TblCategoryData_Selected || !chosen.P_TblPuzzleData_Selected) {
    ULog::d("SceneGame: no puzzle to show");
    hideAllImage();
    // An empty used list turns shuffling, auto completion and drop targeting into loops that do
    // nothing.
    mCListViewPiece_Use.clear();
    return;
  }
  loadCutFrom(chosen.P_TblCategoryData_Selected->FolderPath,
              chosen.P_TblPuzzleData_Selected->ImagePath,
              chosen.P_TblPuzzleData_Selected->PEnumPuzzleMode);
}

void SceneGameScript::loadCutFrom(const std::string& pFolderPath, const std::string& pImageFileName,
                                  Enum::EnumPuzzleMode pEnumPuzzleMode) {
  // The picked piece belongs to the picture being replaced, so the pick may not carry over into
  // the new one.
  dropPick();
  // All slots are hidden first and the used ones shown again below; otherwise a mode with fewer
  // pieces would leave parts of the last picture on the board.
  hideAllImage();
  mCListViewPiece_Use.clear();
  // The record's mode is only the starting point: the player's difficulty setting decides the mode
  // that is cut.
  if (const auto& options = mSingletonData->PPreferencesGameOptions)
    pEnumPuzzleMode = Enum::EnumPuzzleUtil::getPlayedMode(pEnumPuzzleMode, options->getDifficulty());
  // Resources are asked for by a path without extension, so "a.png" becomes the folder path
  // followed by "a". No separator is put between the two parts.
  const std::string path =
      pFolderPath + CUtility::CStringUtil::getFileNameWithoutExtName(pImageFileName);
  // the puzzle's photo is freed with the scene; the shared art stays decoded
  std::shared_ptr<const engine::Texture> texture =
      world().resources().loadTexture(path, engine::Resources::Keep::WhileHeld);
  // With the substitute in place the texture is never null from here on, and the rest of the cut
  // runs unchanged.
  if (!texture) {
    texture = makePlaceholderPicture();
    if (mPanelToastScript) mPanelToastScript->toast(kPictureMissing);
  }
  // The peek gets the very texture that is cut, the placeholder included, so it matches the board.
  if (mPanelViewHintScript) mPanelViewHintScript->setViewHint(texture);

  for (const PiecePlacement& placement : PuzzleBoard::getPlacements(pEnumPuzzleMode)) {
    ViewPieceScript* piece = getViewPieceByRowCol(placement.mSlot->mRow, placement.mSlot->mCol);
    if (!piece) continue;
    const PictureRect& rect = placement.mPictureRect;
    auto sprite =
        engine::Sprite::create(texture,
                               {static_cast<float>(rect.x), static_cast<float>(rect.y),
                                static_cast<float>(rect.width), static_cast<float>(rect.height)},
                               {0.0f, 0.0f});
    // Only pieces with both a placement and a slot object enter the used list, in placement order.
    mCListViewPiece_Use.add(piece);
    piece->setAlignPos(placement.mAlignPos);
    // The piece objects are reused from puzzle to puzzle, so positions left by earlier swaps have
    // to be reset before the next shuffle.
    piece->resetCurrentPos();
    if (engine::ui::Image* image = piece->gameObject().getComponent<engine::ui::Image>()) {
      image->setSprite(std::move(sprite));
      image->setEnabled(true);
    }
    // The piece takes the size of its picture rectangle, so one picture pixel covers one layout
    // unit in every mode.
    piece->transform().setSize({static_cast<float>(rect.width), static_cast<float>(rect.height)});
  }
}

std::shared_ptr<const engine::Texture> SceneGameScript::makePlaceholderPicture() {
  constexpr int kStripe = 40;
  auto image = std::make_shared<engine::Texture>();
  image->width = Const::ConstV::PuzzleImageWidth;
  image->height = Const::ConstV::PuzzleImageHeight;
  image->path = "placeholder";
  // The texture is built by hand instead of loaded, so it must take an image id of its own.
  image->id = engine::Resources::nextImageId();
  // Four bytes a pixel. Casting the width first makes the whole product size_t, not int.
  image->rgba.resize(static_cast<size_t>(image->width) * image->height * 4);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      // x + y is constant along a diagonal, which gives the stripes. On the top row x = 0 to 39
      // gives 0, dark; 40 to 79 gives 1, light; 80 gives 2, dark again.
      const bool dark = ((x + y) / kStripe) % 2 == 0;
      uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
      p[0] = static_cast<uint8_t>(dark ? 200 : 236);
      p[1] = static_cast<uint8_t>(dark ? 208 : 240);
      // Blue rises by one every 8 rows from 160, so height can be told apart too. It fits a byte
      // for pictures up to 768 rows: row 767 gives 160 + 95 = 255.
      p[2] = static_cast<uint8_t>(160 + y / 8);
      p[3] = 255;
    }
  }
  return image;
}

// Turns off only the Image component. The slot objects and their scripts stay, ready for the next
// cut to show them.
void SceneGameScript::hideAllImage() {
  for (ViewPieceScript* piece : mCListViewPiece_All) {
    if (auto* image = piece->gameObject().getComponent<engine::ui::Image>())
      image->setEnabled(false);
  }
}

void SceneGameScript::setTextCurrentAndTotal() {
  auto* text = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>("TextCurrentAndTotal");
  const auto record = currentRecord();
  // A record can only come from an existing collection, so this test also covers the dereference
  // below. Level 3 of 12 puzzles reads "3/12".
  if (!text || !record) return;
  text->setText(std::to_string(record->LevelNo) + "/" +
                std::to_string(selection().P_TblPuzzleCol->size()));
}

void SceneGameScript::resetHintCountValueAndReflash() {
  // Without a record the count keeps its last value, at first kInitialHintCount.
  if (const auto record = currentRecord()) mHintCount = record->HintTimes;
  reflashTextHintCount();
}

void SceneGameScript::reflashTextHintCount() {
  if (auto* text = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>("ButtonViewHint",
                                                                                 "TextHintCount"))
    text->setText(std::to_string(mHintCount));
  // The eye closes, grey, when no peek is left.
  if (auto* eye = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>("ButtonViewHint"))
    eye->setSprite(mHintCount < 1 ? mSpriteHintResting : mSpriteHint);
}

// With no piece in use the answer is true, as all_of gives for an empty range.
bool SceneGameScript::checkIsAllCorrect() const {
  return std::all_of(mCListViewPiece_Use.begin(), mCListViewPiece_Use.end(),
                     [](const ViewPieceScript* piece) { return piece->checkIsPosCorrect(); });
}

// Sends each piece home in turn by swapping it with the piece standing there. A piece once home is
// not moved again, because later turns look at other homes. With A on B's place, B on C's and C on
// A's, A swaps with C, then B swaps with C, and all three are home.
void SceneGameScript::autoComplete() {
  for (ViewPieceScript* piece : mCListViewPiece_Use) {
    ViewPieceScript* standingOnHome = getFromColByCurrentPosID(piece->getOriginPosID());
    if (standingOnHome && standingOnHome != piece) piece->swapViewPiece(*standingOnHome);
  }
}

// Searches all pieces, not the used ones, because the cut calls it while the used list is still
// being filled.
ViewPieceScript* SceneGameScript::getViewPieceByRowCol(int32_t pRow, int32_t pCol) const {
  for (ViewPieceScript* piece : mCListViewPiece_All) {
    if (piece->getRow() == pRow && piece->getCol() == pCol) return piece;
  }
  return nullptr;
}

// Searches the used pieces only: hidden slots have position ids too and must not be found.
ViewPieceScript* SceneGameScript::getFromColByCurrentPosID(int32_t pCurrentPosID) const {
  for (ViewPieceScript* piece : mCListViewPiece_Use) {
    if (piece->getCurrentPosID() == pCurrentPosID) return piece;
  }
  return nullptr;
}

UUtility::UImageRepeatAnimateScript* SceneGameScript::nextAnimation() const {
  return UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::UImageRepeatAnimateScript>(
      "ButtonNext");
}

void SceneGameScript::animateNext(bool pIsLight) {
  UUtility::UImageRepeatAnimateScript* animation = nextAnimation();
  if (!animation) return;
  if (pIsLight) {
    animation->playAnimate();
  } else {
    animation->stopAnimate();
    // Stopping may leave any frame showing, so the first picture is put back as the resting look.
    animation->setImageByIndex(0);
  }
}

// Only ever starts the animation; a press on the next button stops it.
void SceneGameScript::checkAnimateNext() {
  if (selection().P_TblPuzzleCol && selection().P_TblPuzzleCol->IsHasNext()) animateNext(true);
}

void SceneGameScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene(kReturnSceneName); }

// Works by swaps alone, so no place is left empty or taken twice and autoComplete() can always
// solve the result. With 9 pieces the 5 passes make 45 swaps.
void SceneGameScript::onClick_ButtonShuffle() {
  dropPick();
  const int size = mCListViewPiece_Use.getCount();
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    for (int i = 0; i < size; ++i) {
      // j may equal i, in which case the piece is swapped with itself. An empty list never gets
      // here, so no number is drawn from a range of 0.
      const int j = CUtility::CRandomUtil::next(size);
      mCListViewPiece_Use[i]->swapViewPiece(*mCListViewPiece_Use[j]);
    }
  }
}

void SceneGameScript::onClick_ButtonViewHint() {
  if (mHintCount < 1) {
    if (mPanelToastScript) mPanelToastScript->toast(kNoHintLeft);
    return;
  }
  // The peek is paid for before the panel opens, and the refusal above keeps the count from going
  // below 0. From 3, the third press reaches 0 and rests the eye at once.
  --mHintCount;
  reflashTextHintCount();
  if (mPanelViewHintScript) mPanelViewHintScript->show();
}

void SceneGameScript::onClick_ButtonIntroduction() {
  const auto record = currentRecord();
  if (!record || !mPanelYesOnlyScript) return;
  mPanelYesOnlyScript->show(record->EngName, record->EngDescription);
  // The first opening for a puzzle reads itself; later ones wait for the speaker button.
  if (sIntroductionsRead.insert(record->EngName).second) onClick_ButtonSpeaker();
}

void SceneGameScript::onClick_ButtonSpeaker() {
  if (const auto record = currentRecord())
    UUtility::S_VoiceScript::say(world(), record->EngName + "\n" + record->EngDescription);
}

// Reads the record under the cursor, so the caller moves the cursor first. Without a record or
// category the old board stays as it is.
void SceneGameScript::loadCurrentRecord() {
  const auto record = currentRecord();
  const auto& category = selection().P_TblCategoryData_Selected;
  if (!record || !category) return;
  loadCutFrom(category->FolderPath, record->ImagePath, record->PEnumPuzzleMode);
  setTextCurrentAndTotal();
  resetHintCountValueAndReflash();
  onClick_ButtonShuffle();
}

void SceneGameScript::onClick_ButtonNext() {
  // The button stops blinking on any press, even one refused below.
  animateNext(false);
  auto& col = selection().P_TblPuzzleCol;
  if (!col || !col->IsHasNext()) {
    if (mPanelToastScript) mPanelToastScript->toast(kLastPuzzle);
    return;
  }
  const int32_t clearedLevel =
      mSingletonData->PPreferencesUser->getMaxLevelNo(selectedCategoryNumber());
  // Tested before the cursor moves, so a refusal leaves the current puzzle untouched. With level 4
  // cleared, level 5 passes (5 > 5 is false) and level 6 is refused.
  if (col->getNextLevelNo() > clearedLevel + 1) {
    if (mPanelToastScript) mPanelToastScript->toast(kClearFirst);
    return;
  }
  col->MoveIndexToNext();
  loadCurrentRecord();
}

void SceneGameScript::onClick_ButtonPreview() {
  auto& col = selection().P_TblPuzzleCol;
  // Going back asks only for a lower index; unlike going forward, it needs no cleared level.
  if (!col || col->mCurrentIndex <= 0) {
    if (mPanelToastScript) mPanelToastScript->toast(kFirstPuzzle);
    ULog::d(kFirstPuzzle);
    return;
  }
  col->MoveIndexToPreview();
  loadCurrentRecord();
}

void SceneGameScript::onClick_GenericByName() {
  // One handler serves several buttons and tells them apart by the name of the selected object.
  // With nothing selected the name is empty and neither branch runs.
  engine::GameObject* selected = world().eventSystem().selected();
  const std::string name = selected ? selected->name() : std::string();
  if (name == "Button (0)") {
    ULog::d(std::string("checkIsAllCorrect:") + (checkIsAllCorrect() ? "True" : "False"));
  } else if (name == "Button (1)") {
    autoComplete();
  }
}

// The swap comes first, as answerSwap() looks at where both pieces now stand.
void SceneGameScript::checkSwap(ViewPieceScript& pViewPiece_Src) {
  if (ViewPieceScript* target = getViewPieceByCxCy(pViewPiece_Src)) {
    pViewPiece_Src.swapViewPiece(*target);
    answerSwap(pViewPiece_Src, *target);
  } else {
    pViewPiece_Src.slideToAlignPos();
  }
}

ViewPieceScript* SceneGameScript::getViewPieceByCxCy(const ViewPieceScript& srcViewPiece) const {
  // Compared directly with the other pieces' boxes, so the centre and the boxes must be in the
  // same coordinates.
  const engine::Vec3 centre = srcViewPiece.transform().localPosition();
  for (ViewPieceScript* piece : mCListViewPiece_Use) {
    // The dropped piece is passed over, so it can never be its own target.
    if (piece == &srcViewPiece) continue;
    if (piece->getCxMin() < centre.x && centre.x < piece->getCxMax() &&
        piece->getCyMin() < centre.y && centre.y < piece->getCyMax())
      return piece;
  }
  return nullptr;
}

}  // namespace Assets::Scripts::AView
