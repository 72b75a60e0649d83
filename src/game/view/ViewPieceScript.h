// One board slot of the puzzle scene: which part of the picture it shows (row, column,
// origin id), where it stands now (current id, align position), the exchange of two pieces,
// and the pointer handlers that let the player drag it onto another piece, or tap it and
// then tap another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/board/PuzzleBoard.h"
#include "game/enum/EnumCategory.h"

namespace Assets::Scripts::AView::Data {
class SingletonData;
}

namespace Assets::Scripts::AView {

class SceneGameScript;

class ViewPieceScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneGameObjectName = "SceneGameObject";

  void setInitial(int32_t pRow, int32_t pCol, int32_t pOriginPosID);
  void setOriginPosID(int32_t pOriginPosID) { mOriginPosID = pOriginPosID; }
  void setCurrentPosID(int32_t pCurrentPosID) { mCurrentPosID = pCurrentPosID; }
  int32_t getOriginPosID() const { return mOriginPosID; }
  int32_t getCurrentPosID() const { return mCurrentPosID; }
  int32_t getRow() const { return mRow; }
  int32_t getCol() const { return mCol; }
  AlignPos getAlignPos() const { return mAlignPos; }

  // The piece counts as placed; nothing moves.
  void resetCurrentPos() { mCurrentPosID = mOriginPosID; }
  bool checkIsPosCorrect() const { return mCurrentPosID == mOriginPosID; }
  // Stores the point and moves the piece there at once.
  void setAlignPos(AlignPos pAlignPos);
  // Back to the align position at once (no animation).
  void slideToAlignPos();
  // Exchanges current ids and align positions with the target; both jump at once.
  void swapViewPiece(ViewPieceScript& pViewPiece_Target);

  // The piece's box around its present board-local position, its image's size.
  float getCxMin() const;
  float getCxMax() const;
  float getCyMin() const;
  float getCyMax() const;

  // The slot's image element (null before the object is created).
  engine::ui::Image* getImagePiece() const { return mImagePiece.get(); }

  // Bound to the slot's pointer events by the scene.
  void OnPointerDown(engine::PointerEventData& pBaseEventData);
  void OnBeginDrag(engine::PointerEventData& pBaseEventData);
  void OnDrag(engine::PointerEventData& pBaseEventData);
  void OnPointerUp(engine::PointerEventData& pBaseEventData);
  void OnEndDrag(engine::PointerEventData& pBaseEventData);

  // Lets the piece go with its centre at pAt (board-local): the release of a drag that ended
  // there, swap and completion included. Tap-then-tap drops the picked piece this way.
  void dropAt(AlignPos pAt);

  // The unlock table's message for the puzzle just cleared, or none; unlocks the next
  // category of the chain (saved with the level by PreferencesUser::saveClear).
  std::optional<std::string> checkUnlockNextContinent();

  // The unlock chains: the category that clearing pCategory's last level opens (Africa to
  // Asia to Europe, Cute to America to Australia), none for the chain ends and other values.
  static std::optional<Enum::EnumCategory> getUnlockedByClearing(Enum::EnumCategory pCategory);
  // The message shown when pCategory's last level is cleared: "<next> is unlock." along a
  // chain, the congratulation at a chain's end, none otherwise.
  static std::optional<std::string> getClearMessage(Enum::EnumCategory pCategory);

  static constexpr const char* kExcellent = "Excellent";
  static constexpr const char* kAllClear =
      "Congratulations, you clear all level, and unlock [Ending] button on Menu.";
  static constexpr float kAllClearKeepSeconds = 5.0f;
  static constexpr float kAllClearFadeOutSeconds = 1.0f;

 protected:
  void awake() override;
  void start() override;

 private:
  // One release: a tap with another piece picked drops that one here; otherwise this piece is
  // let go where it is, and a tap picks it (or, on the picked piece, lets go of the pick).
  void subProcessPointerUp();
  // Swap or send back, then the completion step when the board is solved.
  void releaseHere();
  // The piece's centre under the pointer: its world position becomes the pointer's.
  void placeCentreAtPointer(const engine::PointerEventData& pBaseEventData);

  engine::Handle<engine::ui::Image> mImagePiece;
  engine::Handle<SceneGameScript> mSceneGameScript;
  Data::SingletonData* mSingletonData = nullptr;
  int32_t mOriginPosID = 0;
  int32_t mCurrentPosID = 0;
  AlignPos mAlignPos;
  int32_t mRow = 0;
  int32_t mCol = 0;
  bool mIsNeedProcessPointerUp = false;
  bool mIsDragged = false;  // the press became a drag (a release without one is a tap)
};

}  // namespace Assets::Scripts::AView
