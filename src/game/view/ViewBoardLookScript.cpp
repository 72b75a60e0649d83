// The board's look each frame: borders by each piece's home state, the lift with its shadow
// and target glow (drawn in that order just under the lifted piece), sparkles on request.
#include "game/view/ViewBoardLookScript.h"

#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/scene/SceneGameScript.h"
#include "game/view/ViewPieceScript.h"
#include "game/view/ViewSparkleScript.h"

namespace Assets::Scripts::AView {

namespace {

constexpr engine::Color kBorderColour{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Color kTargetColour{1.0f, 0.86f, 0.2f, 0.95f};
// The shadow picture's dark square covers 88 of its 128 pixels; it sits a little down and
// to the right of the lifted piece.
constexpr float kShadowSpread = 128.0f / 88.0f;
constexpr engine::Vec3 kShadowOffset{7.0f, -11.0f, 0.0f};
constexpr float kSparkleSize = 150.0f;
constexpr const char* kBorderSides[] = {"Top", "Bottom", "Left", "Right"};

engine::GameObject& boardPicture(engine::GameObject& pBoard, const char* pName,
                                 const char* pSprite, engine::Color pColour) {
  engine::World& world = pBoard.world();
  engine::GameObject& made = world.createObject(pName, &pBoard);
  auto& image = made.addComponent<engine::ui::Image>(world.resources().loadSprite(pSprite));
  image.setColor(pColour);
  image.setRaycastTarget(false);
  made.setActive(false);
  return made;
}

// The four lines inside the edges of a piece of size w x h.
void layoutBorder(engine::GameObject& pBorder, engine::Vec2 pSize) {
  const float w = pSize.x, h = pSize.y, t = ViewBoardLookScript::kBorderWidth;
  const engine::Vec3 at[] = {{0.0f, (h - t) / 2, 0.0f},
                             {0.0f, -(h - t) / 2, 0.0f},
                             {-(w - t) / 2, 0.0f, 0.0f},
                             {(w - t) / 2, 0.0f, 0.0f}};
  const engine::Vec2 size[] = {{w, t}, {w, t}, {t, h}, {t, h}};
  for (std::size_t i = 0; i < pBorder.childCount(); ++i) {
    pBorder.child(i)->transform().setLocalPosition(at[i]);
    pBorder.child(i)->transform().setSize(size[i]);
  }
}

bool isShown(const ViewPieceScript& pPiece) {
  const engine::ui::Image* image = pPiece.getImagePiece();
  return image && image->enabled();
}

}  // namespace

void ViewBoardLookScript::buildOnBoard(engine::GameObject& pBoard) {
  engine::World& world = pBoard.world();
  for (std::size_t i = 0; i < pBoard.childCount(); ++i) {
    engine::GameObject& slot = *pBoard.child(i);
    engine::GameObject& border = world.createObject(kBorderName, &slot);
    for (const char* side : kBorderSides) {
      auto& line = world.createObject(side, &border).addComponent<engine::ui::Image>();
      line.setColor(kBorderColour);
      line.setRaycastTarget(false);
    }
    border.setActive(false);
  }
  boardPicture(pBoard, kTargetCellName, "gfx/ui/CellHighlight", kTargetColour);
  boardPicture(pBoard, kShadowName, "gfx/ui/PieceShadow", engine::Color{});
  pBoard.addComponent<ViewBoardLookScript>();
}

void ViewBoardLookScript::awake() {
  mShadow = gameObject().findChild(kShadowName);
  mTargetCell = gameObject().findChild(kTargetCellName);
  if (engine::GameObject* controller =
          world().findIncludingInactive(ViewPieceScript::kSceneGameObjectName))
    mSceneGameScript = controller->getComponent<SceneGameScript>();
}

void ViewBoardLookScript::update(float /*pDeltaTime*/) {
  showBorders();
  showLift();
}

void ViewBoardLookScript::showBorders() {
  const SceneGameScript* scene = mSceneGameScript.get();
  if (!scene) return;
  for (ViewPieceScript* piece : scene->getViewPieceAll()) {
    engine::GameObject* border = piece->gameObject().findChild(kBorderName);
    if (!border) continue;
    const bool show = isShown(*piece) && !piece->checkIsPosCorrect();
    border->setActive(show);
    if (show) layoutBorder(*border, piece->transform().size());
  }
}

void ViewBoardLookScript::showLift() {
  const SceneGameScript* scene = mSceneGameScript.get();
  if (!scene) return;
  const ViewPieceScript* lifted = scene->getLiftedPiece();
  for (ViewPieceScript* piece : scene->getViewPieceAll()) {
    const bool up = piece == scene->getPressedPiece() || piece == scene->getPickedPiece();
    const float scale = up ? kLiftScale : 1.0f;
    piece->transform().setLocalScale({scale, scale, 1.0f});
  }
  const ViewPieceScript* target = getTargetCell();
  if (mTargetCell) {
    mTargetCell->setActive(target != nullptr);
    if (target) {
      const AlignPos at = target->getAlignPos();
      mTargetCell->transform().setLocalPosition({at.x, at.y, 0.0f});
      mTargetCell->transform().setSize(target->transform().size());
      mTargetCell->setAsLastSibling();
    }
  }
  if (mShadow) {
    mShadow->setActive(lifted != nullptr);
    if (lifted) {
      mShadow->transform().setLocalPosition(lifted->transform().localPosition() + kShadowOffset);
      mShadow->transform().setSize(lifted->transform().size() * (kLiftScale * kShadowSpread));
      mShadow->setAsLastSibling();
    }
  }
  if (lifted) lifted->gameObject().setAsLastSibling();
}

const ViewPieceScript* ViewBoardLookScript::getTargetCell() const {
  const SceneGameScript* scene = mSceneGameScript.get();
  const ViewPieceScript* pressed = scene ? scene->getPressedPiece() : nullptr;
  if (!pressed) return nullptr;
  if (const ViewPieceScript* under = scene->getViewPieceByCxCy(*pressed)) return under;
  const engine::Vec3 centre = pressed->transform().localPosition();
  const AlignPos home = pressed->getAlignPos();
  const engine::Vec2 size = pressed->transform().size();
  const bool inOwnBox = std::abs(centre.x - home.x) < size.x / 2 &&
                        std::abs(centre.y - home.y) < size.y / 2;
  return inOwnBox ? pressed : nullptr;
}

void ViewBoardLookScript::sparkleAt(const ViewPieceScript& pPiece) {
  engine::GameObject& sparkle = boardPicture(gameObject(), kSparkleName, "gfx/ui/Sparkle",
                                             engine::Color{});
  const AlignPos at = pPiece.getAlignPos();
  sparkle.transform().setLocalPosition({at.x, at.y, 0.0f});
  sparkle.transform().setSize({kSparkleSize, kSparkleSize});
  sparkle.addComponent<ViewSparkleScript>();
  sparkle.setActive(true);
}

}  // namespace Assets::Scripts::AView
