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

// Everything here is plain boxes of colour, which the software renderer fills far faster
// than it stretches and blends pictures: a dragging frame stays well under a millisecond.
constexpr engine::Color kBorderColour{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Color kTargetFill{1.0f, 0.92f, 0.35f, 0.3f};
constexpr engine::Color kTargetFrame{1.0f, 0.82f, 0.1f, 1.0f};
constexpr float kTargetFrameWidth = 6.0f;
// The shadow: a soft edge round a darker core, a little down and to the right of the piece.
constexpr engine::Color kShadowColour{0.1f, 0.06f, 0.03f, 0.25f};
constexpr float kShadowEdge = 10.0f;
constexpr engine::Vec3 kShadowOffset{7.0f, -11.0f, 0.0f};
constexpr float kSparkleSize = 150.0f;
constexpr const char* kBorderSides[] = {"Top", "Bottom", "Left", "Right"};

// A hidden box (a picture when pSprite is given) on the board that takes no presses.
engine::GameObject& boardBox(engine::GameObject& pParent, const char* pName, engine::Color pColour,
                             const char* pSprite = nullptr) {
  engine::World& world = pParent.world();
  engine::GameObject& made = world.createObject(pName, &pParent);
  auto& image = pSprite ? made.addComponent<engine::ui::Image>(world.resources().loadSprite(pSprite))
                        : made.addComponent<engine::ui::Image>();
  image.setColor(pColour);
  image.setRaycastTarget(false);
  made.setActive(false);
  return made;
}

// Four lines of one colour, children of pParent, laid out by layoutLines.
engine::GameObject& lines(engine::GameObject& pParent, const char* pName, engine::Color pColour) {
  engine::GameObject& group = pParent.world().createObject(pName, &pParent);
  for (const char* side : kBorderSides) boardBox(group, side, pColour).setActive(true);
  return group;
}

// The four lines, t thick, inside the edges of a box of size w x h.
void layoutLines(engine::GameObject& pLines, engine::Vec2 pSize, float t) {
  const float w = pSize.x, h = pSize.y;
  const engine::Vec3 at[] = {{0.0f, (h - t) / 2, 0.0f},
                             {0.0f, -(h - t) / 2, 0.0f},
                             {-(w - t) / 2, 0.0f, 0.0f},
                             {(w - t) / 2, 0.0f, 0.0f}};
  const engine::Vec2 size[] = {{w, t}, {w, t}, {t, h}, {t, h}};
  for (std::size_t i = 0; i < pLines.childCount(); ++i) {
    pLines.child(i)->transform().setLocalPosition(at[i]);
    pLines.child(i)->transform().setSize(size[i]);
  }
}

bool isShown(const ViewPieceScript& pPiece) {
  const engine::ui::Image* image = pPiece.getImagePiece();
  return image && image->enabled();
}

}  // namespace

void ViewBoardLookScript::buildOnBoard(engine::GameObject& pBoard) {
  for (std::size_t i = 0; i < pBoard.childCount(); ++i)
    lines(*pBoard.child(i), kBorderName, kBorderColour).setActive(false);
  lines(boardBox(pBoard, kTargetCellName, kTargetFill), kTargetFrameName, kTargetFrame);
  boardBox(boardBox(pBoard, kShadowName, kShadowColour), kShadowCoreName, kShadowColour)
      .setActive(true);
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
    if (show) layoutLines(*border, piece->transform().size(), kBorderWidth);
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
      if (engine::GameObject* frame = mTargetCell->findChild(kTargetFrameName))
        layoutLines(*frame, target->transform().size(), kTargetFrameWidth);
      mTargetCell->setAsLastSibling();
    }
  }
  if (mShadow) {
    mShadow->setActive(lifted != nullptr);
    if (lifted) {
      mShadow->transform().setLocalPosition(lifted->transform().localPosition() + kShadowOffset);
      const engine::Vec2 core = lifted->transform().size() * kLiftScale;
      mShadow->transform().setSize(core + engine::Vec2{kShadowEdge, kShadowEdge});
      if (engine::GameObject* inner = mShadow->findChild(kShadowCoreName))
        inner->transform().setSize(core - engine::Vec2{kShadowEdge, kShadowEdge});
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
  engine::GameObject& sparkle = boardBox(gameObject(), kSparkleName, engine::Color{}, "gfx/ui/Sparkle");
  const AlignPos at = pPiece.getAlignPos();
  sparkle.transform().setLocalPosition({at.x, at.y, 0.0f});
  sparkle.transform().setSize({kSparkleSize, kSparkleSize});
  sparkle.addComponent<ViewSparkleScript>();
  sparkle.setActive(true);
}

}  // namespace Assets::Scripts::AView
