// How the board shows the play, set again every frame from the pieces' state: a thin light
// border round every piece not yet home, the lifted piece (the one pressed or picked by a
// tap) a little larger over a soft shadow, the cell it would land on glowing, and a sparkle
// where a piece comes home. Lives on the board "GroupImage"; it draws only, takes no presses.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class SceneGameScript;
class ViewPieceScript;

class ViewBoardLookScript : public engine::Behaviour {
 public:
  static constexpr const char* kShadowName = "ImageLiftShadow";
  static constexpr const char* kShadowCoreName = "ImageCore";
  static constexpr const char* kTargetCellName = "ImageTargetCell";
  static constexpr const char* kTargetFrameName = "GroupFrame";
  static constexpr const char* kBorderName = "GroupBorder";
  static constexpr const char* kSparkleName = "ImageSparkle";
  static constexpr float kLiftScale = 1.08f;
  static constexpr float kBorderWidth = 2.0f;

  // The objects it moves and shows: the shadow and the target glow on the board, and four
  // border lines on each slot. Called by the scene's builder.
  static void buildOnBoard(engine::GameObject& pBoard);

  // A brief sparkle over the piece's resting place.
  void sparkleAt(const ViewPieceScript& pPiece);

  // The cell the lifted piece would land on if let go now: the piece under its centre, or its
  // own place when the centre is still in its own box; none off the board or when nothing is
  // lifted.
  const ViewPieceScript* getTargetCell() const;

 protected:
  void awake() override;
  void update(float pDeltaTime) override;

 private:
  void showBorders();
  void showLift();

  engine::Handle<SceneGameScript> mSceneGameScript;
  engine::Handle<engine::GameObject> mShadow;
  engine::Handle<engine::GameObject> mTargetCell;
};

}  // namespace Assets::Scripts::AView
