// The puzzle scene's controller: cuts the chosen puzzle's picture onto the fixed board,
// shuffles it, and serves the buttons (shuffle, hint, introduction, next, previous, return),
// the drop targeting of dragged pieces, the tap-then-tap pick and the answers to a drop
// (click, chime and sparkle, the celebration). The selection comes from SceneParameter.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Handle.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/enum/EnumPuzzleMode.h"
#include "library/collections/CList.h"

namespace Assets::Scripts::UUtility {
class PanelToastScript;
class PanelToastQueueScript;
class PanelYesOnlyScript;
class UImageRepeatAnimateScript;
}  // namespace Assets::Scripts::UUtility

namespace Assets::Scripts::AView::Data {
class SingletonData;
}
namespace Assets::Scripts::AView::Panel {
class PanelViewHintScript;
}

namespace Assets::Scripts::AView {

class ViewBoardLookScript;
class ViewCelebrationScript;
class ViewPieceScript;

class SceneGameScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneGame";
  static constexpr const char* kReturnSceneName = "SceneMapDetail";
  static constexpr const char* kGroupImageName = "GroupImage";
  static constexpr const char* kLastPuzzle = "This is the last puzzle!";
  static constexpr const char* kClearFirst = "You should clear this level first!";
  static constexpr const char* kFirstPuzzle = "This is the first puzzle!";
  static constexpr const char* kPictureMissing = "Sorry, this picture is missing.";
  static constexpr const char* kNoHintLeft = "No peeks left. You can do it!";
  static constexpr int32_t kInitialHintCount = 3;

  // Bound to the scene's buttons.
  void onClick_ButtonReturn();
  void onClick_ButtonNext();
  void onClick_ButtonPreview();
  void onClick_ButtonShuffle();
  void onClick_ButtonViewHint();
  static constexpr const char* kButtonSpeakerName = "ButtonSpeaker";
  void onClick_ButtonIntroduction();
  // The introduction dialog's speaker: reads the puzzle's name and introduction.
  void onClick_ButtonSpeaker();
  // Development buttons: "Button (0)" logs whether the board is solved, "Button (1)" solves it.
  void onClick_GenericByName();

  // A dropped piece: swapped with the piece under its centre, or sent back.
  void checkSwap(ViewPieceScript& pViewPiece_Src);
  // The used piece (not the dropped one) whose resting box strictly contains the dropped
  // piece's centre; none on a border, outside the board or over a hidden slot.
  ViewPieceScript* getViewPieceByCxCy(const ViewPieceScript& srcViewPiece) const;

  void loadCutFrom();
  void loadCutFrom(const std::string& pFolderPath, const std::string& pImageFileName,
                   Enum::EnumPuzzleMode pEnumPuzzleMode);
  void hideAllImage();
  void setTextCurrentAndTotal();
  void resetHintCountValueAndReflash();
  void reflashTextHintCount();
  bool checkIsAllCorrect() const;
  void autoComplete();
  ViewPieceScript* getViewPieceByRowCol(int32_t pRow, int32_t pCol) const;
  ViewPieceScript* getFromColByCurrentPosID(int32_t pCurrentPosID) const;
  void animateNext(bool pIsLight);
  void checkAnimateNext();

  // The piece under the pointer from its press to its release, and the piece a tap picked
  // (tapping another piece then drops the picked one there). A drag, a tap on the picked
  // piece or on anything that is no piece, shuffling and loading drop the pick.
  void setPressedPiece(ViewPieceScript* pPiece);
  ViewPieceScript* getPressedPiece() const { return mPressedPiece.get(); }
  void pickPiece(ViewPieceScript& pPiece);
  ViewPieceScript* getPickedPiece() const { return mPickedPiece.get(); }
  void dropPick();
  // The piece drawn lifted over its shadow: the pressed one, else the picked one.
  ViewPieceScript* getLiftedPiece() const;
  // The picture is whole: the celebration for the current record's animal.
  void celebrate();

  int32_t getHintCount() const { return mHintCount; }
  const CUtility::CList<ViewPieceScript*>& getViewPieceAll() const { return mCListViewPiece_All; }
  const CUtility::CList<ViewPieceScript*>& getViewPieceUse() const { return mCListViewPiece_Use; }
  UUtility::PanelToastQueueScript* getPanelToastQueueScript() const;

 protected:
  void awake() override;
  void start() override;
  void update(float pDeltaTime) override;
  void onDestroy() override;

 private:
  // Puzzles whose introduction has been read by itself in this run, by name.
  static inline std::set<std::string> sIntroductionsRead;
  // The next or previous puzzle, once the cursor has moved: cut, count, hints, shuffle.
  void loadCurrentRecord();
  // A picture to cut when the puzzle's own is missing: soft diagonal stripes, so that the
  // pieces can still be told apart.
  static std::shared_ptr<const engine::Texture> makePlaceholderPicture();
  UUtility::UImageRepeatAnimateScript* nextAnimation() const;
  // A swap was made: a click, and a chime with a sparkle for each of the two now home.
  void answerSwap(const ViewPieceScript& pDropped, const ViewPieceScript& pTarget);

  engine::Handle<Panel::PanelViewHintScript> mPanelViewHintScript;
  engine::Handle<UUtility::PanelToastScript> mPanelToastScript;
  engine::Handle<UUtility::PanelToastQueueScript> mPanelToastQueueScript;
  engine::Handle<UUtility::PanelYesOnlyScript> mPanelYesOnlyScript;
  CUtility::CList<ViewPieceScript*> mCListViewPiece_All;
  CUtility::CList<ViewPieceScript*> mCListViewPiece_Use;
  Data::SingletonData* mSingletonData = nullptr;
  int32_t mHintCount = kInitialHintCount;
  engine::Handle<ViewPieceScript> mPressedPiece;
  engine::Handle<ViewPieceScript> mPickedPiece;
  bool mIsPressOnPiece = false;
  bool mWasPointerHeld = false;
  engine::Handle<ViewBoardLookScript> mBoardLook;
  engine::Handle<ViewCelebrationScript> mCelebration;
  std::shared_ptr<const engine::Sprite> mSpriteHint;
  std::shared_ptr<const engine::Sprite> mSpriteHintResting;
};

}  // namespace Assets::Scripts::AView
